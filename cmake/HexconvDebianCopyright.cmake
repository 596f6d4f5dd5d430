# Run by CPack after it has installed the files to package: in the Debian package only, the licence
# also becomes the package's copyright file.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(COPY_FILE "${CPACK_RESOURCE_FILE_LICENSE}"
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_HEXCONV_DEBIAN_COPYRIGHT}")
endif()
