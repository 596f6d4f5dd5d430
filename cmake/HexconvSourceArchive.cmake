# The source archive, hexconv-<version>.tar.gz in the build folder: the files git tracks at HEAD,
# below the folder hexconv-<version>/, made by `git archive`, whose output depends only on the
# commit. Only a git checkout can make it: the archive's own unpacked tree has no target for it.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${PROJECT_SOURCE_DIR}/.git")
  set(source_archive_name "${PROJECT_NAME}-${PROJECT_VERSION}")
  add_custom_target(source-archive
    COMMAND "${GIT_EXECUTABLE}" -C "${PROJECT_SOURCE_DIR}" archive --format=tar.gz
      "--prefix=${source_archive_name}/" -o "${PROJECT_BINARY_DIR}/${source_archive_name}.tar.gz"
      HEAD
    COMMENT "Making ${source_archive_name}.tar.gz from the sources at HEAD"
    VERBATIM)
endif()
