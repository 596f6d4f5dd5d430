# Fails unless every version that the README names, as three numbers x.y.z (in archive and
# package names, and the version resource's x.y.z.0), is the project's version.
#
#   README   README.md
#   VERSION  the project's version

file(READ "${README}" readme)
string(REGEX MATCHALL "[0-9]+\\.[0-9]+\\.[0-9]+" versions "${readme}")
list(REMOVE_DUPLICATES versions)
list(REMOVE_ITEM versions "${VERSION}")
if(versions)
  list(JOIN versions ", " others)
  message(FATAL_ERROR "${README} names version ${others}; the project is ${VERSION}: write "
    "${VERSION} there")
endif()
message(STATUS "README.md names no version but ${VERSION}")
