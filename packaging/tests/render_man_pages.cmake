# Renders each manual page with `groff -t -man -ww -z` (tables through tbl, every warning on, the
# output thrown away) and fails if any page makes groff fail or say anything, or if its title line
# (.TH) names another version than the project's. A page that is only a link to another
# (".so man3/<page>", which man follows) must name one of the pages given.
#
#   GROFF    groff
#   PAGES    the pages, a ;-list
#   VERSION  the project's version

set(failures "")
set(names "")
foreach(page IN LISTS PAGES)
  cmake_path(GET page FILENAME name)
  string(REGEX MATCH "[0-9]$" section "${name}")
  list(APPEND names "man${section}/${name}")
endforeach()
foreach(page IN LISTS PAGES)
  file(READ "${page}" text)
  if(text MATCHES "^\\.so ([^\n]+)\n$")
    list(FIND names "${CMAKE_MATCH_1}" found)
    if(found EQUAL -1)
      string(APPEND failures "${page} links to ${CMAKE_MATCH_1}, which is none of the pages\n")
    endif()
    continue()
  endif()
  execute_process(COMMAND "${GROFF}" -t -man -ww -z "${page}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    string(APPEND failures "${page} (exit status ${status}):\n${out}\n")
  endif()
  file(STRINGS "${page}" title REGEX "^\\.TH ")
  string(FIND "${title}" "\"hexconv ${VERSION}\"" at)
  if(at EQUAL -1)
    string(APPEND failures "${page}: its title line \"${title}\" does not name hexconv ${VERSION}\n")
  endif()
endforeach()
if(NOT PAGES)
  set(failures "no manual pages given")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
