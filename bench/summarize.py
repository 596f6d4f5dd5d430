#!/usr/bin/env python3
"""Prints the medians and ratios of one benchmark run, read from its JSON output.

Usage: parse_hex_number_bench --benchmark_repetitions=20 --benchmark_format=json ... | summarize.py
"""
import json
import sys


def main() -> None:
    text = sys.stdin.read()
    if not text.strip():
        sys.exit(
            "no benchmark output on standard input: the benchmark is built only when Google "
            "Benchmark is installed (libbenchmark-dev); see the README"
        )
    try:
        report = json.loads(text)
    except json.JSONDecodeError as error:
        sys.exit(f"standard input is not the benchmark's JSON output ({error}): run it with --benchmark_format=json")
    medians = {
        run["run_name"]: run
        for run in report["benchmarks"]
        if run.get("aggregate_name") == "median"
    }
    if not medians:
        sys.exit("no medians in the input: run with --benchmark_repetitions of 2 or more")

    def ns_per_text(name: str) -> float:
        return 1e9 / medians[name]["items_per_second"]

    parse = ns_per_text("ShortMix_ParseHexNumber")
    wcstoul = ns_per_text("ShortMix_Wcstoul")
    from_chars = ns_per_text("ShortMix_FromChars")
    print(f"CPU: {report['context'].get('num_cpus')} x {report['context'].get('mhz_per_cpu')} MHz")
    print("Short mix, ns per text (median):")
    print(f"  ParseHexNumber {parse:6.2f}")
    print(f"  wcstoul        {wcstoul:6.2f}")
    print(f"  from_chars     {from_chars:6.2f}")
    print(f"  ParseHexNumber / wcstoul    {parse / wcstoul:.2f}")
    print(f"  ParseHexNumber / from_chars {parse / from_chars:.2f}")
    print("Long texts, ns per digit (median):")
    long_runs = [
        (int(name.split("/")[1]), run)
        for name, run in medians.items()
        if name.startswith("LongText_ParseHexNumber/")
    ]
    for digits, run in sorted(long_runs, key=lambda pair: pair[0]):
        print(f"  {digits:>6} digits {run['per_digit'] * 1e9:7.2f}")


if __name__ == "__main__":
    main()
