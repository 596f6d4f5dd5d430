#!/usr/bin/env python3
"""Counts the instructions per call of each workload of hexconv_count_instructions under valgrind's
callgrind, and compares them with a committed baseline.

Usage: count_instructions.py PROGRAM BASELINE          compare; exits 1 naming each workload whose
                                                       count grew by more than 3 per cent
       count_instructions.py PROGRAM BASELINE --write  write the counts as the new baseline

PROGRAM is build/release/bench/hexconv_count_instructions (the release preset, g++ -O3 on x86-64:
the baseline holds for that build). Each workload runs in a process of its own, and callgrind
counts the instructions of a run that reads the workload's texts and of one that only makes them:
the difference is the reading's.
The counts are the same on every run of one build, whatever else the machine does; they change
with the compiler, its flags and the code. A count that fell by more than 3 per cent is reported
too, so that the baseline can be written again and keep guarding the gain.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

GROWTH_ALLOWED = 0.03


def fail(message: str) -> None:
    sys.exit(f"count_instructions.py: {message}")


def workloads(program: str) -> list:
    result = subprocess.run([program], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"{program} failed to list its workloads: {result.stderr.strip()}")
    return result.stdout.split()


def instructions(program: str, arguments: list, output: str) -> tuple:
    """The instructions of a run of the program, and what it printed."""
    result = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={output}",
                             program, *arguments], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"valgrind could not run {program} {' '.join(arguments)}: {result.stderr.strip()[-400:]}")
    with open(output, encoding="utf-8") as report:
        totals = re.search(r"^(?:totals|summary): (\d+)", report.read(), re.MULTILINE)
    if totals is None:
        fail(f"callgrind's report of {' '.join(arguments)} holds no total")
    return int(totals.group(1)), result.stdout


def count(program: str, workload: str, folder: str) -> float:
    """The workload's instructions per call: those of a run that reads its texts, less those of a
    run that only makes them, over the calls."""
    output = os.path.join(folder, f"{workload}.callgrind")
    reading, printed = instructions(program, [workload], output)
    making, _ = instructions(program, [workload, "--texts-only"], output)
    calls = re.search(rf"^{re.escape(workload)} (\d+) calls", printed, re.MULTILINE)
    if calls is None or int(calls.group(1)) == 0:
        fail(f"{workload} printed no count of its calls: {printed.strip()}")
    return (reading - making) / int(calls.group(1))


def read_baseline(path: str) -> dict:
    baseline = {}
    try:
        with open(path, encoding="utf-8") as lines:
            for line in lines:
                if line.strip() and not line.startswith("#"):
                    name, value = line.split()
                    baseline[name] = float(value)
    except OSError as error:
        fail(f"cannot read the baseline {path}: {error.strerror}")
    return baseline


def write_baseline(path: str, counts: dict) -> None:
    with open(path, "w", encoding="utf-8") as baseline:
        baseline.write("# Instructions per call of each workload of bench/count_instructions.cpp,\n"
                       "# release preset, x86-64 g++: made by bench/count_instructions.py --write.\n")
        for name, value in counts.items():
            baseline.write(f"{name} {value:.1f}\n")
    print(f"wrote {path}")


def main() -> None:
    parser = argparse.ArgumentParser(description="Instructions per call against a baseline.")
    parser.add_argument("program")
    parser.add_argument("baseline")
    parser.add_argument("--write", action="store_true", help="write the counts as the baseline")
    arguments = parser.parse_args()
    if shutil.which("valgrind") is None:
        fail("valgrind is not installed (Debian package valgrind)")

    with tempfile.TemporaryDirectory() as folder:
        counts = {name: count(arguments.program, name, folder) for name in workloads(arguments.program)}
    if arguments.write:
        write_baseline(arguments.baseline, counts)
        return
    baseline = read_baseline(arguments.baseline)
    grown, fallen = [], []
    print(f"{'workload':<28}{'baseline':>10}{'now':>10}{'change':>9}")
    for name, now in counts.items():
        if name not in baseline:
            grown.append(f"{name} has no baseline")
            continue
        change = now / baseline[name] - 1
        print(f"{name:<28}{baseline[name]:10.1f}{now:10.1f}{change:+9.1%}")
        if change > GROWTH_ALLOWED:
            grown.append(f"{name}: {baseline[name]:.1f} -> {now:.1f} instructions a call ({change:+.1%})")
        elif change < -GROWTH_ALLOWED:
            fallen.append(name)
    missing = sorted(set(baseline) - set(counts))
    if missing:
        grown.append("no workload for the baseline's " + ", ".join(missing))
    if fallen:
        print("fell by more than 3 per cent, so the baseline can be written again (--write): "
              + ", ".join(fallen))
    if grown:
        fail("instructions grew by more than 3 per cent:\n  " + "\n  ".join(grown))
    print(f"{len(counts)} workloads within 3 per cent of the baseline or below it")


if __name__ == "__main__":
    main()
