# The source archive, hexconv-<version>.tar.gz in the build folder: the files git tracks at HEAD,
# below the folder hexconv-<version>/, made by `git archive`, whose output depends only on the
# commit. Only a git checkout can make it; elsewhere the target says why it cannot.
find_package(Git QUIET)
set(source_archive_name "${PROJECT_NAME}-${PROJECT_VERSION}")
if(NOT GIT_FOUND)
  set(reason "needs git (Debian package git)")
elseif(NOT EXISTS "${PROJECT_SOURCE_DIR}/.git")
  set(reason "needs a git checkout; these sources are not one")
else()
  add_custom_target(source-archive
    COMMAND "${GIT_EXECUTABLE}" -C "${PROJECT_SOURCE_DIR}" archive --format=tar.gz
      "--prefix=${source_archive_name}/" -o "${PROJECT_BINARY_DIR}/${source_archive_name}.tar.gz"
      HEAD
    COMMENT "Making ${source_archive_name}.tar.gz from the sources at HEAD"
    VERBATIM)
  return()
endif()
add_custom_target(source-archive
  COMMAND "${CMAKE_COMMAND}" -E echo "source-archive: making ${source_archive_name}.tar.gz ${reason}"
  COMMAND "${CMAKE_COMMAND}" -E false
  VERBATIM)
