# Renders each manual page twice, its tables through tbl and every warning on: with `groff -t -man
# -ww -z` (the PostScript device, the output thrown away), and as `man` shows it on an 80-column
# terminal, with `-Tutf8 -rLL=78n` (man sets the line length to the width less two). Fails if any
# page makes groff fail or say anything (a table wider than the line among them), if a line of the
# terminal's rendering is wider than 78 columns (lines kept as written, as in a SYNOPSIS, are
# never broken and draw no warning), or if its title line (.TH) names another version than the
# project's. A page that is only a link to another (".so man3/<page>", which man follows) must name
# one of the pages given.
#
#   GROFF    groff
#   PAGES    the pages, a ;-list
#   VERSION  the project's version

set(columns 78)
# The bytes that continue a UTF-8 character, dropped to count a line's characters.
string(ASCII 128 first_continuation)
string(ASCII 191 last_continuation)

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
  # -P-cbou: plain text, without the terminal's bold and underline.
  execute_process(COMMAND "${GROFF}" -t -man -ww -Tutf8 -rLL=${columns}n -P-cbou "${page}"
    RESULT_VARIABLE status OUTPUT_VARIABLE rendering ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    string(APPEND failures "${page} at ${columns} columns (exit status ${status}):\n${out}\n")
  endif()
  string(REPLACE ";" "\\;" rendering "${rendering}")
  string(REPLACE "\n" ";" lines "${rendering}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "[${first_continuation}-${last_continuation}]" "" characters "${line}")
    string(LENGTH "${characters}" width)
    if(width GREATER columns)
      string(APPEND failures
        "${page}: a line ${width} columns wide, more than ${columns}:\n${line}\n")
    endif()
  endforeach()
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
