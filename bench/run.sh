#!/bin/sh
# Runs the benchmark as the figures in the README were measured, printing Google Benchmark's JSON
# on standard output for summarize.py: 20 repetitions, interleaved in random order so that a drift
# of the machine's speed spreads over every series, each at least 0.05 s long; only the
# repetitions' mean, median, spread and variation are reported, of which summarize.py reads the
# median.
#   bench/run.sh [RUNNER...] BENCHMARK
# RUNNER is what starts the program, if anything (wine, for the Windows build).
set -e
if [ "$#" -eq 0 ]; then
  echo "usage: bench/run.sh [RUNNER...] BENCHMARK" >&2
  exit 2
fi
exec "$@" --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.05 --benchmark_report_aggregates_only=true --benchmark_format=json
