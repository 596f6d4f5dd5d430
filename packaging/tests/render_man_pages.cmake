# Renders each manual page with `groff -t -man -ww -z` (tables through tbl, every warning on, the
# output thrown away) and fails if any page makes groff fail or say anything, or if its title line
# (.TH) names another version than the project's.
#
#   GROFF    groff
#   PAGES    the pages, a ;-list
#   VERSION  the project's version

set(failures "")
foreach(page IN LISTS PAGES)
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
