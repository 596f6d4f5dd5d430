# Runs the sample program and checks its exit status, its standard output byte for byte and its
# standard error.
#
#   PROGRAM          path of the program
#   EMULATOR         optional ;-list that runs the program (for cross builds)
#   PROGRAM_ARGS     optional ;-list of command-line arguments
#   EXPECTED_OUTPUT  file holding the lines the program prints, without their line endings
#   LINE_ENDING_HEX  bytes expected after each line's text, as lower-case hex
#   STDOUT_TARGET    "file" (default), "closed" (start the program with no standard output, through
#                    POSIX_SHELL) or a path to send standard output to, such as /dev/full
#   POSIX_SHELL      a POSIX shell on the host, for STDOUT_TARGET "closed"
#   STDBUF           optional path of coreutils' stdbuf, to start the program with its standard
#                    output unbuffered
#   EXPECTED_STATUS  exit status expected (default 0)
#   EXPECTED_STDERR  the one line standard error must hold, exactly, ended by LF or CR LF (the C
#                    runtime's text mode chooses); when unset, standard error must be empty
#   WORK_DIR         folder for the captured output

if(NOT DEFINED EXPECTED_STATUS)
  set(EXPECTED_STATUS 0)
endif()
set(command ${EMULATOR} "${PROGRAM}" ${PROGRAM_ARGS})
if(STDBUF)
  set(command "${STDBUF}" -o0 ${command})
  # stdbuf preloads a library of its own, which AddressSanitizer would otherwise refuse to follow.
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
endif()
set(check_stdout FALSE)
set(captured "${WORK_DIR}/stdout.bin")
if(NOT DEFINED STDOUT_TARGET OR STDOUT_TARGET STREQUAL "file")
  set(check_stdout TRUE)
elseif(STDOUT_TARGET STREQUAL "closed")
  # execute_process always gives the child a standard output, so a shell closes it.
  set(command "${POSIX_SHELL}" -c "exec \"$@\" >&-" sh ${command})
else()
  set(captured "${STDOUT_TARGET}")
endif()

# The program must find everything it needs by itself, from the build tree or an install.
unset(ENV{LD_LIBRARY_PATH})
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
  COMMAND ${command}
  OUTPUT_FILE "${captured}"
  ERROR_VARIABLE stderr_text
  RESULT_VARIABLE status
)

set(failures "")
if(NOT status STREQUAL "${EXPECTED_STATUS}")
  string(APPEND failures "exit status: expected ${EXPECTED_STATUS}, got ${status}\n")
endif()

if(DEFINED EXPECTED_STDERR)
  string(REGEX REPLACE "\r?\n$" "" stderr_line "${stderr_text}")
  if(NOT stderr_line STREQUAL EXPECTED_STDERR OR stderr_line STREQUAL stderr_text)
    string(APPEND failures "standard error should be the line \"${EXPECTED_STDERR}\": "
      "\"${stderr_text}\"\n")
  endif()
elseif(NOT stderr_text STREQUAL "")
  string(APPEND failures "standard error should be empty: \"${stderr_text}\"\n")
endif()

if(check_stdout)
  set(expected_hex "")
  file(STRINGS "${EXPECTED_OUTPUT}" expected_lines)
  foreach(line IN LISTS expected_lines)
    string(HEX "${line}" line_hex)
    string(APPEND expected_hex "${line_hex}${LINE_ENDING_HEX}")
  endforeach()
  file(READ "${captured}" actual_hex HEX)
  if(NOT actual_hex STREQUAL expected_hex)
    string(APPEND failures "standard output bytes differ\n  expected: ${expected_hex}\n  actual:   ${actual_hex}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
