# Fails unless every relative link of a README names a file beside it: each Markdown link target,
# `](path)` or `](path#anchor)`, that is neither an address (https:, http:, mailto:) nor an anchor
# of the README itself. Run on the README an archive holds, it checks that the archive holds what
# the README links to.
#
#   README      the README.md to check

if(NOT EXISTS "${README}")
  message(FATAL_ERROR "no README ${README}")
endif()
file(READ "${README}" text)
cmake_path(GET README PARENT_PATH folder)
string(REGEX MATCHALL "\\]\\([^)]*\\)" links "${text}")
# Each "](" becomes "(": a list element with an unmatched "]" would keep CMake from splitting the
# list there.
string(REPLACE "](" "(" links "${links}")
set(checked 0)
set(broken "")
foreach(link IN LISTS links)
  # The target alone: no anchor, no title.
  string(REGEX REPLACE "^\\(<?([^)#> ]*).*$" "\\1" target "${link}")
  if(target STREQUAL "" OR target MATCHES "^(https?|mailto):")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  if(NOT EXISTS "${folder}/${target}")
    list(APPEND broken "${target}")
  endif()
endforeach()
if(broken)
  list(REMOVE_DUPLICATES broken)
  list(JOIN broken "\n  " broken)
  message(FATAL_ERROR "${README} links to what is not beside it:\n  ${broken}")
endif()
message(STATUS "${README}: ${checked} relative links, each to a file beside it")
