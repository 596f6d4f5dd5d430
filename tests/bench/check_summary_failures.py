#!/usr/bin/env python3
"""Checks that summarize.py names what is wrong with a report, and exits non-zero, without a traceback.

Usage: check_summary_failures.py SUMMARIZE REPORT

From the benchmark's report REPORT it makes broken copies: each series of the report's table in
turn with its runs taken out, one run marked with an error, and the table taken out of the
context. summarize.py must fail on each, naming the series (or the error, or the table).
"""
import json
import os
import subprocess
import sys
import tempfile

TABLE_KEY = "hexconv_series"


def series_of(name: str, run: dict) -> bool:
    """Whether a run belongs to the series `name` (its name, then "/" and its length or "/real_time")."""
    return run["run_name"] == name or run["run_name"].startswith(name + "/")


def summarize_fails(summarize: str, report: dict, expected: list, what: str) -> list:
    """Runs summarize.py over `report`; returns what went wrong, if it did not fail naming `expected`."""
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as broken:
        json.dump(report, broken)
    try:
        done = subprocess.run([sys.executable, summarize, broken.name], capture_output=True, text=True, check=False)
    finally:
        os.unlink(broken.name)
    problems = []
    if done.returncode == 0:
        problems.append(f"{what}: summarize.py exited 0")
    if "Traceback" in done.stderr:
        problems.append(f"{what}: summarize.py printed a traceback:\n{done.stderr}")
    problems += [f"{what}: summarize.py did not name {word}:\n{done.stderr}"
                 for word in expected if word not in done.stderr]
    return problems


def main() -> None:
    summarize, path = sys.argv[1:]
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    table = json.loads(report["context"][TABLE_KEY])
    problems = []
    for series in table["series"]:
        name = series["name"]
        runs = [run for run in report["benchmarks"] if not series_of(name, run)]
        if len(runs) == len(report["benchmarks"]):
            problems.append(f"the report has no run of {name}")
        problems += summarize_fails(summarize, {**report, "benchmarks": runs}, [name], f"without {name}")

    failed = json.loads(json.dumps(report))
    run = failed["benchmarks"][-1]
    run.update(error_occurred=True, error_message="wrong result")
    problems += summarize_fails(summarize, failed, [run["run_name"].removesuffix("/real_time"), "wrong result"],
                                f"{run['run_name']} with an error")

    untabled = json.loads(json.dumps(report))
    del untabled["context"][TABLE_KEY]
    problems += summarize_fails(summarize, untabled, [TABLE_KEY], "without the table of series")

    if problems:
        sys.exit("\n".join(problems))
    print(f"summarize.py named each of {len(table['series'])} series taken out, an error and the missing table")


if __name__ == "__main__":
    main()
