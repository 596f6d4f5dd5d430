# Runs the benchmark for one short repetition with JSON output, then summarize.py over it; fails
# when either fails.
#
#   BENCHMARK  the benchmark program
#   EMULATOR   optional ;-list that runs it (for cross builds)
#   PYTHON     the Python interpreter
#   SUMMARIZE  bench/summarize.py
#   REPORT     where the JSON report goes

execute_process(
  COMMAND ${EMULATOR} "${BENCHMARK}" --benchmark_min_time=0.001 --benchmark_repetitions=1
    --benchmark_format=json "--benchmark_out=${REPORT}"
  RESULT_VARIABLE status
  OUTPUT_QUIET
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the benchmark failed (${status}):\n${errors}")
endif()
execute_process(
  COMMAND "${PYTHON}" "${SUMMARIZE}" "${REPORT}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE summary
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "summarize.py failed (${status}):\n${errors}")
endif()
message(STATUS "${summary}")
