#!/usr/bin/env python3
"""Prints the medians and ratios of one benchmark run, read from its JSON output.

Usage: parse_hex_number_bench --benchmark_repetitions=20 --benchmark_format=json ... | summarize.py

Exits non-zero, saying which, when a benchmark reported an error or a series that the ratios need
is missing.
"""
import json
import sys

SHORT_SERIES = ["ParseHexNumber", "CopyFloor", "Wcstoul", "FromChars"]
LONG_SERIES = ["ParseHexNumber", "CopyFloor", "FromChars"]
RATIO_DIGITS = 4096


def fail(message: str) -> None:
    sys.exit(f"summarize.py: {message}")


def read_report() -> dict:
    text = sys.stdin.read()
    if not text.strip():
        fail(
            "no benchmark output on standard input: the benchmark is built only when Google "
            "Benchmark is installed (libbenchmark-dev); see the README"
        )
    try:
        return json.loads(text)
    except json.JSONDecodeError as error:
        fail(f"standard input is not the benchmark's JSON output ({error}): run it with --benchmark_format=json")


def medians_of(report: dict) -> dict:
    errors = sorted(
        {f"{run['run_name']}: {run.get('error_message', 'no message')}"
         for run in report.get("benchmarks", []) if run.get("error_occurred")}
    )
    if errors:
        fail("benchmarks reported errors:\n  " + "\n  ".join(errors))
    medians = {
        run["run_name"]: run
        for run in report.get("benchmarks", [])
        if run.get("aggregate_name") == "median"
    }
    if not medians:
        fail("no medians in the input: run with --benchmark_repetitions of 2 or more")
    return medians


def main() -> None:
    report = read_report()
    medians = medians_of(report)

    required = [f"ShortMix_{name}" for name in SHORT_SERIES]
    required += [f"LongText_{name}/{RATIO_DIGITS}" for name in LONG_SERIES]
    missing = [name for name in required if name not in medians]
    if missing:
        fail("series missing from the input: " + ", ".join(missing))

    def ns_per_text(name: str) -> float:
        return 1e9 / medians[f"ShortMix_{name}"]["items_per_second"]

    def ns_per_digit(name: str, digits: int) -> float:
        return medians[f"LongText_{name}/{digits}"]["per_digit"] * 1e9

    context = report.get("context", {})
    print(f"CPU: {context.get('num_cpus')} x {context.get('mhz_per_cpu')} MHz")
    print("Short mix, ns per text (median):")
    short = {name: ns_per_text(name) for name in SHORT_SERIES}
    for name in SHORT_SERIES:
        print(f"  {name:<15}{short[name]:7.2f}")
    parse = short["ParseHexNumber"]
    print(f"  ParseHexNumber / copy floor  {parse / short['CopyFloor']:.2f}")
    print(f"  ParseHexNumber / wcstoul     {parse / short['Wcstoul']:.2f}")
    print(f"  ParseHexNumber / from_chars  {parse / short['FromChars']:.2f}")

    print("Long texts, ns per digit (median):")
    lengths = sorted(
        {int(name.split("/")[1]) for name in medians if name.startswith("LongText_ParseHexNumber/")}
    )
    print("  digits  " + "".join(f"{name:>15}" for name in LONG_SERIES) + "  ParseHexNumber / from_chars")
    for digits in lengths:
        row = {}
        for name in LONG_SERIES:
            key = f"LongText_{name}/{digits}"
            row[name] = medians[key]["per_digit"] * 1e9 if key in medians else None
        cells = "".join(f"{value:15.3f}" if value is not None else f"{'-':>15}" for value in row.values())
        ratio = (
            f"{row['ParseHexNumber'] / row['FromChars']:.2f}"
            if row["ParseHexNumber"] is not None and row["FromChars"] is not None
            else "-"
        )
        print(f"  {digits:>6}  {cells}  {ratio:>10}")
    ratio = ns_per_digit("ParseHexNumber", RATIO_DIGITS) / ns_per_digit("FromChars", RATIO_DIGITS)
    print(f"  at {RATIO_DIGITS} digits, ParseHexNumber / from_chars per digit  {ratio:.2f}")


if __name__ == "__main__":
    main()
