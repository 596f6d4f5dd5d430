# The archives, made with CPack from the install: a ZIP for Windows and a .tar.gz for Linux, each
# holding everything the install holds. The package presets choose the generators; `cpack` in a
# build folder makes the platform's archive. The Debian packages are debhelper's (debian/).
set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "the hexconv authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_VERBATIM_VARIABLES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # hexconv-1.1.0-win32.zip; a DLL build's archive is named apart, so both can sit side by side.
  math(EXPR pointer_bits "${CMAKE_SIZEOF_VOID_P} * 8")
  set(CPACK_SYSTEM_NAME "win${pointer_bits}")
  if(HEXCONV_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
    string(APPEND CPACK_SYSTEM_NAME "-dll")
  endif()
else()
  set(CPACK_GENERATOR TGZ)
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" CPACK_SYSTEM_NAME)
endif()
set(HEXCONV_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-${CPACK_SYSTEM_NAME}")
set(CPACK_PACKAGE_FILE_NAME "${HEXCONV_PACKAGE_FILE_NAME}")

# The archives' entries are dated SOURCE_DATE_EPOCH: the one cpack is run with, else the one
# configure saw, else the time of the last commit, so that two builds of one commit give the same
# archives (HexconvCPackRepack.cmake). CPack hands its scripts only the variables named CPACK_*.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(CPACK_HEXCONV_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(CPACK_HEXCONV_SOURCE_DATE_EPOCH "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      RESULT_VARIABLE status OUTPUT_VARIABLE commit_time ERROR_QUIET
      OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status EQUAL 0)
      set(CPACK_HEXCONV_SOURCE_DATE_EPOCH "${commit_time}")
    endif()
  endif()
endif()
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/HexconvCPackRepack.cmake")

include(CPack)
