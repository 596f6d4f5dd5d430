#!/usr/bin/env python3
"""Prints the ratios of one benchmark run, read from its JSON output, and can draw it.

Usage: parse_hex_number_bench --benchmark_format=json ... | summarize.py [--svg FILE [--title T]]
       summarize.py [--svg FILE [--title T]] REPORT.json

The run may come from Linux or from the Windows build. With repetitions, the medians are used;
a run of one repetition is read as it is. --svg writes a log-log plot of the cost per call against
the text's length for ParseHexNumber, ParseHexNumberEx and its family ParseHexNumberEx8, Ex16 and
Ex32, the copy floor, wcstoul and from_chars, beside a bar chart of the numbers read per second
from the stream (needs matplotlib, Debian's python3-matplotlib).

from_chars reads the same bytes as ParseHexNumberEx8, the caller skipping the prefix; it is the
yardstick of every form that reads in place, ParseHexNumberEx16 and Ex32 against it on the narrow
copy of their text. The same holds for the random short texts and for the stream of numbers, where
strtoul is timed too; the stream's rates are in MB/s of the text as each reader holds it (two bytes
a unit in UTF-16, the size of wchar_t for ParseHexNumberEx) and in million numbers per second.

The 64-bit family (ParseHexNumber64Ex and its kin, hexconv::ParseHex64) has its own yardstick,
from_chars into std::uint64_t on the same bytes: on long texts, on random short texts of up to
sixteen digits and on a stream of 64-bit numbers, where strtoull is timed too.

Exits non-zero, saying which, when a benchmark reported an error or a series that the ratios need
is missing.
"""
import argparse
import json
import sys

IN_PLACE = ["ParseHexNumberEx", "ParseHexNumberEx8", "ParseHexNumberEx16", "ParseHexNumberEx32"]
SHORT_SERIES = ["ParseHexNumber", *IN_PLACE, "CopyFloor", "Wcstoul", "FromChars"]
LONG_SERIES = SHORT_SERIES
LABELS = {
    "ParseHexNumber": "ParseHexNumber",
    "ParseHexNumberEx": "ParseHexNumberEx (wchar_t, in place)",
    "ParseHexNumberEx8": "ParseHexNumberEx8 (bytes)",
    "ParseHexNumberEx16": "ParseHexNumberEx16 (UTF-16)",
    "ParseHexNumberEx32": "ParseHexNumberEx32 (UTF-32)",
    "CopyFloor": "copy floor",
    "Wcstoul": "wcstoul",
    "FromChars": "from_chars (narrow)",
}
# The C++ overloads as a C++ caller gets them, read inline in the caller's loop.
OVERLOADS = ["ParseHex_string_view", "ParseHex_u16string_view"]
LABELS.update({
    "ParseHex_string_view": "hexconv::ParseHex(std::string_view)",
    "ParseHex_u16string_view": "hexconv::ParseHex(std::u16string_view)",
})
RATIO_DIGITS = 4096
RANDOM_SHORT_SERIES = ["ParseHexNumber", *IN_PLACE, *OVERLOADS, "FromChars"]
RANDOM_SHORT_RATIOS = ["ParseHexNumberEx8", "ParseHexNumberEx16", "ParseHexNumberEx32", "ParseHexNumberEx",
                       *OVERLOADS]
STREAM_FORMS = {"Plain": "lower case, no prefix", "Prefixed": '"0x" and upper case'}
STREAM_SERIES = ["ParseHexNumberEx8", "ParseHexNumberEx16", "ParseHexNumberEx", *OVERLOADS, "FromChars",
                 "Strtoul"]
STREAM_RATIOS = ["ParseHexNumberEx8", "ParseHexNumberEx16", "ParseHexNumberEx", *OVERLOADS, "Strtoul"]
STREAM_LABELS = {**LABELS, "Strtoul": "strtoul (narrow)"}
RATIO_NAMES = {"Strtoul": "strtoul", "Strtoull": "strtoull"}
# The 64-bit family, against from_chars into std::uint64_t.
LONG64_SERIES = ["ParseHexNumber64Ex", "ParseHexNumber64Ex8", "ParseHexNumber64Ex16", "ParseHexNumber64Ex32",
                 "ParseHex64_string_view"]
RANDOM_SHORT64_SERIES = ["ParseHexNumber64Ex8", "ParseHexNumber64Ex16", "ParseHex64_string_view", "FromChars"]
STREAM64_SERIES = ["ParseHexNumber64Ex8", "ParseHexNumber64Ex16", "ParseHex64_string_view", "FromChars", "Strtoull"]
STREAM64_LABELS = {
    "ParseHexNumber64Ex8": "ParseHexNumber64Ex8 (bytes)",
    "ParseHexNumber64Ex16": "ParseHexNumber64Ex16 (UTF-16)",
    "ParseHex64_string_view": "hexconv::ParseHex64(std::string_view)",
    "FromChars": "from_chars into uint64_t (narrow)",
    "Strtoull": "strtoull (narrow)",
}


def fail(message: str) -> None:
    sys.exit(f"summarize.py: {message}")


def read_report(path: str | None) -> dict:
    if path is None:
        text = sys.stdin.read()
        source = "standard input"
    else:
        try:
            with open(path, encoding="utf-8") as report:
                text = report.read()
        except OSError as error:
            fail(f"cannot read {path}: {error.strerror}")
        source = path
    if not text.strip():
        fail(
            f"no benchmark output in {source}: the benchmark is built only when Google Benchmark "
            "is installed (libbenchmark-dev) or, for Windows, its sources are; see HACKING.md"
        )
    try:
        return json.loads(text)
    except json.JSONDecodeError as error:
        fail(f"{source} is not the benchmark's JSON output ({error}): run it with --benchmark_format=json")


def series_name(run: dict) -> str:
    """The run's name without the "/real_time" that Google Benchmark adds to wall-clock series."""
    return run["run_name"].removesuffix("/real_time")


def results_of(report: dict) -> dict:
    runs = report.get("benchmarks", [])
    errors = sorted(
        {f"{series_name(run)}: {run.get('error_message', 'no message')}" for run in runs if run.get("error_occurred")}
    )
    if errors:
        fail("benchmarks reported errors:\n  " + "\n  ".join(errors))
    medians = {series_name(run): run for run in runs if run.get("aggregate_name") == "median"}
    if medians:
        return medians
    return {series_name(run): run for run in runs if run.get("run_type") == "iteration"}


def ns_per_call(run: dict) -> float:
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
    return run["real_time"] * scale


def draw(results: dict, lengths: list, path: str, title: str) -> None:
    try:
        import matplotlib

        matplotlib.use("svg")
        import matplotlib.pyplot as pyplot
    except ImportError:
        fail("--svg needs matplotlib, which is not installed (on Debian: apt-get install python3-matplotlib)")
    # Text and plot stay the same from run to run of the same figures.
    matplotlib.rcParams["svg.hashsalt"] = "hexconv"
    matplotlib.rcParams["svg.fonttype"] = "none"
    figure, (axes, stream_axes, stream64_axes) = pyplot.subplots(
        1, 3, figsize=(15, 4.5), width_ratios=[3, 2, 2])
    for name in LONG_SERIES:
        points = [(digits, ns_per_call(results[key])) for digits in lengths
                  if (key := f"LongText_{name}/{digits}") in results]
        if points:
            axes.plot(*zip(*points), marker="o", label=LABELS[name])
    axes.set_xscale("log", base=2)
    axes.set_yscale("log")
    axes.set_xlabel("hex digits in the text")
    axes.set_ylabel("ns per call")
    axes.set_title(title)
    axes.grid(True, which="major", linewidth=0.5)
    axes.legend(fontsize="small")
    # The stream: millions of numbers read per second, for each reader and both forms of the text.
    places = range(len(STREAM_SERIES))
    height = 0.4
    for offset, form in zip((-height / 2, height / 2), STREAM_FORMS):
        rates = [results[f"Stream_{form}_{name}"]["items_per_second"] / 1e6 for name in STREAM_SERIES]
        stream_axes.barh([place + offset for place in places], rates, height, label=STREAM_FORMS[form])
    stream_axes.set_yticks(list(places), [STREAM_LABELS[name] for name in STREAM_SERIES], fontsize="small")
    stream_axes.invert_yaxis()
    stream_axes.set_xlabel("million numbers per second")
    stream_axes.set_title("a stream of numbers, one a line")
    stream_axes.grid(True, axis="x", linewidth=0.5)
    stream_axes.legend(fontsize="small")
    places = range(len(STREAM64_SERIES))
    for offset, form in zip((-height / 2, height / 2), STREAM_FORMS):
        rates = [results[f"Stream64_{form}_{name}"]["items_per_second"] / 1e6 for name in STREAM64_SERIES]
        stream64_axes.barh([place + offset for place in places], rates, height, label=STREAM_FORMS[form])
    stream64_axes.set_yticks(list(places), [STREAM64_LABELS[name] for name in STREAM64_SERIES], fontsize="small")
    stream64_axes.invert_yaxis()
    stream64_axes.set_xlabel("million numbers per second")
    stream64_axes.set_title("64-bit numbers, one a line")
    stream64_axes.grid(True, axis="x", linewidth=0.5)
    stream64_axes.legend(fontsize="small")
    figure.tight_layout()
    figure.savefig(path, metadata={"Date": None})
    print(f"wrote {path}")


def print_streams(results: dict, prefix: str, numbers: str, series: list, labels: dict, ratios: list,
                  indent: str) -> None:
    """Prints a stream's rates for both forms of its text, and each reader's ratio of time to from_chars."""
    for form, description in STREAM_FORMS.items():
        print(f"{indent[2:]}Stream of {numbers}, one a line ({form.lower()}: {description}):")
        print(f"{indent}{'':<42}{'MB/s':>9}{'M numbers/s':>13}")
        stream = {name: results[f"{prefix}_{form}_{name}"] for name in series}
        for name in series:
            megabytes = stream[name]["bytes_per_second"] / 1e6
            rate = stream[name]["items_per_second"] / 1e6
            print(f"{indent}{labels[name]:<42}{megabytes:9.1f}{rate:13.2f}")
        for name in ratios:
            ratio = stream["FromChars"]["items_per_second"] / stream[name]["items_per_second"]
            print(f"{indent}{RATIO_NAMES.get(name, name) + ' / from_chars, time':<42}{ratio:9.2f}")


def main() -> None:
    parser = argparse.ArgumentParser(description="Ratios and a plot of one benchmark run.")
    parser.add_argument("report", nargs="?", help="the JSON report (default: standard input)")
    parser.add_argument("--svg", help="also write a plot of cost per call against length, and of the stream, here")
    parser.add_argument("--title", default="ParseHexNumber", help="the plot's title")
    arguments = parser.parse_args()

    report = read_report(arguments.report)
    results = results_of(report)

    required = [f"ShortMix_{name}" for name in [*SHORT_SERIES, *OVERLOADS, "FromCharsInline"]]
    required += [f"LongText_{name}/{RATIO_DIGITS}" for name in LONG_SERIES]
    required += [f"RandomShort_{name}" for name in RANDOM_SHORT_SERIES]
    required += [f"Stream_{form}_{name}" for form in STREAM_FORMS for name in STREAM_SERIES]
    required += [f"LongText_{name}/{RATIO_DIGITS}" for name in [*LONG64_SERIES, "FromChars64"]]
    required += [f"RandomShort64_{name}" for name in RANDOM_SHORT64_SERIES]
    required += [f"Stream64_{form}_{name}" for form in STREAM_FORMS for name in STREAM64_SERIES]
    missing = [name for name in required if name not in results]
    if missing:
        fail("series missing from the input: " + ", ".join(missing))

    def ns_per_text(name: str) -> float:
        return 1e9 / results[f"ShortMix_{name}"]["items_per_second"]

    def ns_per_digit(name: str, digits: int) -> float | None:
        key = f"LongText_{name}/{digits}"
        return results[key]["per_digit"] * 1e9 if key in results else None

    context = report.get("context", {})
    print(f"CPU: {context.get('num_cpus')} x {context.get('mhz_per_cpu')} MHz")
    print("Short mix, ns per text:")
    short = {name: ns_per_text(name) for name in [*SHORT_SERIES, *OVERLOADS]}
    for name in [*SHORT_SERIES, *OVERLOADS]:
        print(f"  {name:<24}{short[name]:8.2f}")
    parse = short["ParseHexNumber"]
    print(f"  ParseHexNumber / copy floor    {parse / short['CopyFloor']:.2f}")
    print(f"  ParseHexNumber / wcstoul       {parse / short['Wcstoul']:.2f}")
    print(f"  ParseHexNumber / from_chars    {parse / short['FromChars']:.2f}")
    for name in [*IN_PLACE, *OVERLOADS]:
        print(f"  {name + ' / from_chars':<35} {short[name] / short['FromChars']:.2f}")
    inline = ns_per_text("FromCharsInline")
    print(f"  {'FromCharsInline':<24}{inline:8.2f}")
    for name in OVERLOADS:
        print(f"  {name + ' / from_chars inline':<35} {short[name] / inline:.2f}")

    print("Long texts, ns per digit:")
    lengths = sorted({int(name.split("/")[1]) for name in results if name.startswith("LongText_ParseHexNumber/")})
    short_names = {name: name.replace("ParseHexNumber", "Parse") for name in LONG_SERIES}
    print("  digits" + "".join(f"{short_names[name]:>11}" for name in LONG_SERIES))
    for digits in lengths:
        row = {name: ns_per_digit(name, digits) for name in LONG_SERIES}
        cells = "".join(f"{value:11.3f}" if value is not None else f"{'-':>11}" for value in row.values())
        print(f"  {digits:>6}{cells}")
    print("  / from_chars per digit:")
    print("  digits" + "".join(f"{short_names[name]:>11}" for name in ["ParseHexNumber", *IN_PLACE]))
    for digits in lengths:
        row = {name: ns_per_digit(name, digits) for name in ["ParseHexNumber", *IN_PLACE, "FromChars"]}
        cells = "".join(
            f"{row[name] / row['FromChars']:11.2f}" if row[name] is not None and row["FromChars"] else f"{'-':>11}"
            for name in ["ParseHexNumber", *IN_PLACE]
        )
        print(f"  {digits:>6}{cells}")
    for name in ["ParseHexNumber", *IN_PLACE]:
        ratio = ns_per_digit(name, RATIO_DIGITS) / ns_per_digit("FromChars", RATIO_DIGITS)
        print(f"  at {RATIO_DIGITS} digits, {name} / from_chars per digit  {ratio:.2f}")

    print("Random short texts (1 to 8 digits, a quarter with 0x, in random order), ns per text:")
    random_short = {name: 1e9 / results[f"RandomShort_{name}"]["items_per_second"] for name in RANDOM_SHORT_SERIES}
    for name in RANDOM_SHORT_SERIES:
        print(f"  {name:<24}{random_short[name]:8.2f}")
    for name in RANDOM_SHORT_RATIOS:
        print(f"  {name + ' / from_chars':<38}{random_short[name] / random_short['FromChars']:6.2f}")

    print_streams(results, "Stream", "numbers", STREAM_SERIES, STREAM_LABELS, STREAM_RATIOS, "  ")

    print("64-bit family:")
    from_chars64 = ns_per_digit("FromChars64", RATIO_DIGITS)
    for name in LONG64_SERIES:
        ratio = ns_per_digit(name, RATIO_DIGITS) / from_chars64
        print(f"  at {RATIO_DIGITS} digits, {name} / from_chars into uint64_t per digit  {ratio:.2f}")
    print("  Random short texts (1 to 16 digits, a quarter with 0x, in random order), ns per text:")
    random_short64 = {name: 1e9 / results[f"RandomShort64_{name}"]["items_per_second"] for name in RANDOM_SHORT64_SERIES}
    for name in RANDOM_SHORT64_SERIES:
        print(f"    {name:<24}{random_short64[name]:8.2f}")
    for name in RANDOM_SHORT64_SERIES[:-1]:
        print(f"    {name + ' / from_chars':<38}{random_short64[name] / random_short64['FromChars']:6.2f}")
    ratios64 = [name for name in STREAM64_SERIES if name != "FromChars"]
    print_streams(results, "Stream64", "64-bit numbers", STREAM64_SERIES, STREAM64_LABELS, ratios64, "    ")

    if arguments.svg:
        draw(results, lengths, arguments.svg, arguments.title)


if __name__ == "__main__":
    main()
