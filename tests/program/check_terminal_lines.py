"""Runs the sample program with its standard output on a pseudo-terminal, under strace, and checks
that each line reaches the terminal by itself: every line's end is the end of a write, and what the
program writes there is what it writes to a file.

Usage: check_terminal_lines.py LINE_END_HEX STRACE PROGRAM WORK_DIR [EMULATOR...]
LINE_END_HEX is the bytes after each line's text, as hex (from tests/program/line_endings.txt).
EMULATOR, for a cross build, is the command that runs PROGRAM; strace then watches the emulator's
writes, which are the program's own.
Exits non-zero, saying what differs, when a check fails.
"""
import os
import pty
import re
import subprocess
import sys

def fail(message: str) -> None:
    sys.exit(f"check_terminal_lines.py: {message}")


def writes_to_stdout(log: str) -> list:
    """The data of each write(1, ...) in an strace log made with -xx, in order."""
    writes = []
    for match in re.finditer(r'write\(1, "((?:\\x[0-9a-f]{2})*)"', log):
        writes.append(bytes.fromhex(match.group(1).replace("\\x", "")))
    return writes


def main() -> None:
    line_end = bytes.fromhex(sys.argv[1])
    strace, program, work_dir = sys.argv[2:5]
    command = sys.argv[5:] + [program]
    os.makedirs(work_dir, exist_ok=True)
    log_path = os.path.join(work_dir, "writes.log")

    to_file = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout

    # LeakSanitizer cannot run under ptrace, so a sanitizer build leaves its leak check to the
    # other tests.
    environment = dict(os.environ)
    environment["ASAN_OPTIONS"] = environment.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    master, slave = pty.openpty()
    child = subprocess.Popen(
        [strace, "-f", "-xx", "-s", "4096", "-e", "trace=write", "-o", log_path] + command,
        stdout=slave, stderr=subprocess.PIPE, env=environment)
    os.close(slave)
    shown = b""
    while True:
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the terminal hangs up when the program has exited
            break
        if not chunk:
            break
        shown += chunk
    _, errors = child.communicate()
    os.close(master)
    if child.returncode != 0:
        fail(f"the program exited with {child.returncode} on a terminal: {errors.decode(errors='replace')}")

    with open(log_path, encoding="ascii") as log:
        writes = writes_to_stdout(log.read())
    written = b"".join(writes)
    if written != to_file:
        fail(f"on a terminal the program wrote {written!r}, to a file {to_file!r}")

    ends = set()
    offset = 0
    for data in writes:
        offset += len(data)
        ends.add(offset)
    line_ends = [match.end() for match in re.finditer(re.escape(line_end), written)]
    if not line_ends:
        fail("no line was written")
    unflushed = [end for end in line_ends if end not in ends]
    if unflushed:
        fail(f"lines ending at bytes {unflushed} did not end a write; write sizes {[len(d) for d in writes]}")
    print(f"{len(line_ends)} lines in {len(writes)} writes, each line ending a write")


if __name__ == "__main__":
    main()
