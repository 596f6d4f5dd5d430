#!/usr/bin/env python3
"""Makes the README's figures from the committed runs of the benchmark, or checks that they are.

Usage: readme_figures.py --check   exits 1 unless the README's table of figures is what
                                   summarize.py makes of docs/benchmark-linux.json and
                                   docs/benchmark-windows.json
       readme_figures.py --write   writes that table into the README and draws the plots
                                   docs/benchmark-linux.svg and docs/benchmark-windows.svg from the
                                   same runs (needs matplotlib, Debian's python3-matplotlib)

A run is the JSON that bench/run.sh prints (see HACKING.md, "Benchmark"): committed, so that every
figure the README shows comes from it, made by summarize.py, and none is written by hand. The table
stands in the README between the lines <!-- performance-table --> and <!-- /performance-table -->.
"""
import argparse
import os
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SUMMARIZE = os.path.join(TOP, "bench", "summarize.py")
README = os.path.join(TOP, "README.md")
# Each platform's run, its title in the table and on its plot, and its plot.
RUNS = [
    ("Linux x86-64, g++ 12 -O3", "docs/benchmark-linux.json", "docs/benchmark-linux.svg"),
    ("Windows 32-bit x86, MinGW-w64 g++ 12 -O3, Wine 8", "docs/benchmark-windows.json",
     "docs/benchmark-windows.svg"),
]
BEGIN = "<!-- performance-table -->"
END = "<!-- /performance-table -->"


def fail(message: str) -> None:
    sys.exit(f"readme_figures.py: {message}")


def summarize(*arguments: str) -> str:
    result = subprocess.run([sys.executable, SUMMARIZE, *arguments], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"summarize.py {' '.join(arguments)} failed: {result.stderr.strip()}")
    return result.stdout


def table() -> str:
    columns = [f"--markdown={title}={os.path.join(TOP, run)}" for title, run, _ in RUNS]
    return summarize(*columns).rstrip("\n")


def readme_parts() -> tuple:
    with open(README, encoding="utf-8") as readme:
        text = readme.read()
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        fail(f"README.md has no table between {BEGIN} and {END}")
    return text[:start + len(BEGIN)], text[start + len(BEGIN):end].strip("\n"), text[end:]


def main() -> None:
    parser = argparse.ArgumentParser(description="The README's figures from the committed runs.")
    action = parser.add_mutually_exclusive_group(required=True)
    action.add_argument("--check", action="store_true")
    action.add_argument("--write", action="store_true")
    arguments = parser.parse_args()
    before, shown, after = readme_parts()
    made = table()
    if arguments.check:
        if shown != made:
            fail("README.md's table of figures is not what summarize.py makes of the committed runs: "
                 "run bench/readme_figures.py --write")
        print("README.md's table of figures comes from the committed runs")
        return
    with open(README, "w", encoding="utf-8") as readme:
        readme.write(f"{before}\n{made}\n{after}")
    print("wrote the table into README.md")
    for title, run, plot in RUNS:
        print(summarize(os.path.join(TOP, run), "--svg", os.path.join(TOP, plot), "--title", title)
              .splitlines()[-1])


if __name__ == "__main__":
    main()
