#!/bin/sh
# Prepares the tests' wine prefix, $WINEPREFIX: creates it when it is not complete (10 to 30 seconds
# the first time) and makes sure that a wine server runs for it, one that stays a minute after its
# last client. The tests' emulator (run_under_wine.sh) runs this before every program it starts,
# and the wine.start test does first of all. Without a server started here, with its output on
# /dev/null, a test's first program would start one that holds CTest's pipes, CTest would wait for
# it, and the next test could meet it while it shuts down. A lock makes tests that run in parallel
# prepare the prefix once; the programs started here do not inherit it (9>&-).
set -e
: "${WINEPREFIX:?the tests set WINEPREFIX to their own prefix}"
mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
# The prefix is complete once wineboot has made it and the server it ran on has ended, which writes
# the registry to disk. Wine's own files cannot tell: a running server writes system.reg only at
# its periodic save, a minute later, and a wineboot run again on a prefix in use meanwhile may
# never return. So the marker, written here after both, is what says the prefix is complete.
complete="$WINEPREFIX/.prefix-complete"
if [ ! -e "$complete" ]; then
  wineboot -i </dev/null >/dev/null 2>&1 9>&-
  wineserver -w </dev/null >/dev/null 2>&1 9>&-
  : >"$complete"
fi
# The server fails to start when one already runs for the prefix, which has its services running.
# A new server gets them started here, with no output, or a test's program would start them
# holding CTest's pipes.
if wineserver -p60 </dev/null >/dev/null 2>&1 9>&-; then
  wineboot -i </dev/null >/dev/null 2>&1 9>&-
fi
