#!/bin/sh
# The tests run in a wine prefix of their own inside the build tree. This creates it when missing
# (10 to 30 seconds the first time) and leaves one wine server running for a minute after the last
# test. Without it every test starts a server that CTest waits for, and the next test can meet that
# server while it shuts down. Output goes to /dev/null so that the server holds none of CTest's
# pipes.
set -e
: "${WINEPREFIX:?the tests set WINEPREFIX to their own prefix}"
mkdir -p "$WINEPREFIX"
wineserver -k >/dev/null 2>&1 || true
wineserver -p60 >/dev/null 2>&1
wineboot -i >/dev/null 2>&1
