# Checks a Debian package's control fields, its copyright file, that its changelog's newest entry
# is the package's version, as `dpkg-deb` shows them, and,
# for the package with the pkg-config file, that the file gives the flags a library in the system's
# own folders needs: no -I or -L.
#
#   DPKG_DEB   dpkg-deb
#   ARCHIVE    the .deb
#   FIELDS     expected field values, "Name=value" separated by "|"
#   UNPACKED   the folder it was unpacked into with dpkg -x
#   COPYRIGHT  the copyright file's path inside the package
#   LICENSE    the licence it must equal
#   CHANGELOG  the changelog.gz's path inside the package; GZIP, gzip
#   VERSION    the version its first line must name
#   PKG_CONFIG, PC_DIR, PC_FLAGS  optional: pkg-config, the .pc file's folder inside the package,
#              and what `pkg-config --cflags --libs hexconv` must print

execute_process(COMMAND "${DPKG_DEB}" --info "${ARCHIVE}"
  RESULT_VARIABLE status OUTPUT_VARIABLE info ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --info failed (${status}): ${errors}")
endif()
message(STATUS "${info}")

set(failures "")
string(REPLACE "|" ";" fields "${FIELDS}")
foreach(field IN LISTS fields)
  string(REGEX MATCH "^([^=]+)=(.*)$" pair "${field}")
  set(name "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  execute_process(COMMAND "${DPKG_DEB}" --field "${ARCHIVE}" "${name}"
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(expected STREQUAL "" AND value STREQUAL "")
    string(APPEND failures "the ${name} field is missing\n")
  elseif(NOT expected STREQUAL "" AND NOT value STREQUAL expected)
    string(APPEND failures "${name}: \"${value}\", expected \"${expected}\"\n")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${UNPACKED}/${COPYRIGHT}" "${LICENSE}"
  RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  string(APPEND failures "${COPYRIGHT} is missing or differs from LICENSE\n")
endif()
execute_process(COMMAND "${GZIP}" -dc "${UNPACKED}/${CHANGELOG}"
  RESULT_VARIABLE status OUTPUT_VARIABLE changelog ERROR_VARIABLE errors)
string(REGEX MATCH "^[^\n]*" newest "${changelog}")
set(expected_newest "hexconv (${VERSION}) unstable; urgency=medium")
if(NOT status EQUAL 0)
  string(APPEND failures "${CHANGELOG} cannot be read (${status}): ${errors}\n")
elseif(NOT newest STREQUAL expected_newest)
  string(APPEND failures "${CHANGELOG} begins \"${newest}\", expected \"${expected_newest}\"\n")
endif()
if(PC_DIR)
  set(ENV{PKG_CONFIG_PATH} "${UNPACKED}/${PC_DIR}")
  execute_process(COMMAND "${PKG_CONFIG}" --cflags --libs hexconv
    RESULT_VARIABLE status OUTPUT_VARIABLE flags ERROR_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT flags STREQUAL PC_FLAGS)
    string(APPEND failures
      "pkg-config --cflags --libs hexconv: \"${flags}\" (${status}), expected \"${PC_FLAGS}\"\n")
  endif()
endif()
if(failures)
  message(FATAL_ERROR "${ARCHIVE}:\n${failures}")
endif()
