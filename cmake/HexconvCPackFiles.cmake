# Run by CPack after it has installed the files to package, before it packs them (for a Debian
# package, into one folder per component below CPACK_TEMPORARY_INSTALL_DIRECTORY).
#
# Programs, shared libraries and the static library lose the compiler's .comment and .note
# sections, and the static library its debug information, as Debian's dh_strip does; the archive's
# members get zero times and owners, so that it stays the same bytes.
if(CPACK_HEXCONV_STRIP)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
  foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
      continue()
    endif()
    file(READ "${file}" magic LIMIT 8 HEX)
    if(magic MATCHES "^7f454c46")
      set(options --remove-section=.comment --remove-section=.note)
    elseif(magic STREQUAL "213c617263683e0a")
      set(options --strip-debug --remove-section=.comment --remove-section=.note
        --enable-deterministic-archives)
    else()
      continue()
    endif()
    execute_process(COMMAND "${CPACK_HEXCONV_STRIP}" ${options} "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

# Each Debian package gets /usr/share/doc/<package>/copyright, which is the licence, and
# changelog.gz, the changelog in Debian's form compressed with `gzip -9n` (no name or time in it).
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(component package IN ZIP_LISTS CPACK_HEXCONV_DEB_COMPONENTS CPACK_HEXCONV_DEB_PACKAGES)
    set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX}")
    set(doc "${CPACK_HEXCONV_DATADIR}/doc/${package}")
    # The folders made here get the modes the install gives its own.
    set(folder "${root}")
    string(REPLACE "/" ";" steps "${doc}")
    foreach(step IN LISTS steps)
      string(APPEND folder "/${step}")
      file(MAKE_DIRECTORY "${folder}")
      file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
        GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endforeach()
    file(COPY_FILE "${CPACK_RESOURCE_FILE_LICENSE}" "${root}/${doc}/copyright")
    execute_process(COMMAND "${CPACK_HEXCONV_GZIP}" -9n -c "${CPACK_HEXCONV_DEBIAN_CHANGELOG}"
      OUTPUT_FILE "${root}/${doc}/changelog.gz" COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${root}/${doc}/copyright" "${root}/${doc}/changelog.gz"
      PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endforeach()
endif()
