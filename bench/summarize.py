#!/usr/bin/env python3
"""Prints the figures and ratios of one benchmark run, read from its JSON output, and can draw them.

Usage: parse_hex_number_bench --benchmark_format=json ... | summarize.py [--svg FILE [--title T]]
       summarize.py [--svg FILE [--title T]] REPORT.json

The run may come from Linux or from the Windows build. With repetitions, the medians are used;
a run of one repetition is read as it is.

What to show comes from the run itself: the benchmark writes its table of series into the report's
context, under "hexconv_series". The table's groups are series that read the same texts, each
group with what its series count: texts (shown as ns per text), digits (ns per digit, at each
length of the long texts) or a whole stream of numbers (MB/s of the text as each reader holds it,
and million numbers per second). Each series has its group, its label and the yardsticks it is
compared with, from the same group: from_chars on the same bytes for the readers that read in
place (into std::uint64_t for the 64-bit family), the copy floor, wcstoul and from_chars for
ParseHexNumber on the short mix. Each group is printed as a table of its series' figures, then
each series' ratio of time to each of its yardsticks. A series added to the benchmark's table is
shown here with no change to this script.

--svg writes a plot: for each group of long texts (the 32-bit family's and the 64-bit family's),
a log-log panel of the cost per call against the text's digits, a line for each series, the
panels on one scale; and for each stream (of 32-bit and of 64-bit numbers), a bar chart of the
million numbers read per second, a bar for each series in each form of the text (plain, and
prefixed). It needs matplotlib (Debian's python3-matplotlib).

--markdown TITLE=REPORT, once for each run, prints instead the README's table of figures: a row
for each series that the benchmark's table marks for the README, its ratio of time to its first
yardstick (at the README's length for long texts), a column for each run under its title.

Exits non-zero, saying which, when the report holds no table of series, a series of the table is
missing from it, or a benchmark reported an error.
"""
import argparse
import json
import sys
import textwrap

TABLE_KEY = "hexconv_series"
# What a run of each kind of group reports, which its figures are made of.
COUNTERS = {
    "per_text": ["items_per_second"],
    "per_digit": ["per_digit"],
    "stream": ["bytes_per_second", "items_per_second"],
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


def read_table(report: dict) -> tuple:
    """The groups of the benchmark's table that have series, in its order, each with its series as "series",
    and the length of the long texts whose figures the README shows."""
    text = report.get("context", {}).get(TABLE_KEY)
    if text is None:
        fail(f'the report\'s context has no table of series ("{TABLE_KEY}"): '
             "it is not the output of bench/parse_hex_number_bench, or of an older build of it")
    try:
        table = json.loads(text)
        groups = {group["name"]: {**group, "series": []} for group in table["groups"]}
        for group in groups.values():
            if group["measure"] not in COUNTERS:
                fail(f"group {group['name']} counts {group['measure']}, which this script cannot show")
            if group["measure"] == "per_digit" and not group["lengths"]:
                fail(f"group {group['name']} has no lengths")
        series = {entry["name"]: entry for entry in table["series"]}
        for entry in series.values():
            if entry["group"] not in groups:
                fail(f"series {entry['name']} is in group {entry['group']}, which the table lacks")
            for yardstick in entry["yardsticks"]:
                if yardstick not in series:
                    fail(f"series {entry['name']} is compared with {yardstick}, which the table lacks")
            groups[entry["group"]]["series"].append(entry)
        readme_digits = table["readme_digits"]
    except (json.JSONDecodeError, KeyError, TypeError) as error:
        fail(f'the table of series in the report\'s context ("{TABLE_KEY}") cannot be read: {error!r}')
    for group in groups.values():
        for entry in group["series"]:
            entry["yardsticks"] = [series[name] for name in entry["yardsticks"]]
    return [group for group in groups.values() if group["series"]], readme_digits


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


def run_names(group: dict, series: dict) -> list:
    """The names of a series' runs: one at each length of the long texts, or one alone."""
    if group["measure"] == "per_digit":
        return [f"{series['name']}/{digits}" for digits in group["lengths"]]
    return [series["name"]]


def ns_per_call(run: dict) -> float:
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
    return run["real_time"] * scale


def times(group: dict, series: dict, results: dict) -> list:
    """A series' ns per text, per number of the stream, or per digit at each length."""
    runs = [results[name] for name in run_names(group, series)]
    if group["measure"] == "per_digit":
        return [run["per_digit"] * 1e9 for run in runs]
    return [1e9 / run["items_per_second"] for run in runs]


def figures(group: dict, series: dict, results: dict) -> list:
    """The cells of a series' row in its group's table."""
    if group["measure"] == "stream":
        run = results[series["name"]]
        return [f"{run['bytes_per_second'] / 1e6:.1f}", f"{run['items_per_second'] / 1e6:.2f}"]
    places = 3 if group["measure"] == "per_digit" else 2
    return [f"{time:.{places}f}" for time in times(group, series, results)]


def heading(group: dict) -> tuple:
    """What a group's table is headed with, and the headings of its columns."""
    title = group["texts"] + (f" ({group['form']})" if group["form"] else "")
    if group["measure"] == "per_digit":
        return f"{title}, ns per digit, by the digits in the text:", [str(digits) for digits in group["lengths"]]
    if group["measure"] == "stream":
        return f"{title}:", ["MB/s", "M numbers/s"]
    return f"{title}, ns per text:", ["ns"]


def print_group(group: dict, results: dict) -> None:
    """Prints a group's table of figures, then for each yardstick the ratios of time to it."""
    title, columns = heading(group)
    width = max(len(series["label"]) for series in group["series"]) + 2
    cell = max(9, *(len(column) + 2 for column in columns))

    def print_row(label: str, cells: list, indent: str = "  ") -> None:
        print(f"{indent}{label:<{width + 2 - len(indent)}}" + "".join(f"{value:>{cell}}" for value in cells))

    print(title)
    print_row("", columns)
    for series in group["series"]:
        print_row(series["label"], figures(group, series, results))
    yardsticks = {yardstick["name"]: yardstick for series in group["series"] for yardstick in series["yardsticks"]}
    for yardstick in yardsticks.values():
        print(f"  time / {yardstick['label']}:")
        base = times(group, yardstick, results)
        for series in group["series"]:
            if yardstick["name"] in (other["name"] for other in series["yardsticks"]):
                ratios = [time / base_time for time, base_time in zip(times(group, series, results), base)]
                print_row(series["label"], [f"{ratio:.2f}" for ratio in ratios], "    ")


def readme_ratio(group: dict, series: dict, results: dict, digits: int) -> float:
    """A series' ratio of time to its first yardstick: at the README's length for long texts."""
    ratios = [time / base for time, base in
              zip(times(group, series, results), times(group, series["yardsticks"][0], results))]
    return ratios[group["lengths"].index(digits)] if group["measure"] == "per_digit" else ratios[0]


def markdown_table(runs: list) -> str:
    """The README's table of figures: a row for each series that the benchmark's table marks for it,
    its ratio of time to its first yardstick in each run, a column a run."""
    lines = ["| texts | reader | compared with | " + " | ".join(title for title, _ in runs) + " |",
             "|---|---|---|" + "---|" * len(runs)]
    first = runs[0][1]
    for group in first["groups"]:
        for series in group["series"]:
            if not series.get("readme"):
                continue
            if not series["yardsticks"]:
                fail(f"{series['name']} is marked for the README but has no yardstick")
            texts = group["texts"] + (f" ({group['form']})" if group["form"] else "")
            if group["measure"] == "per_digit":
                texts += f", {first['digits']} digits, per digit"
            cells = []
            for title, run in runs:
                groups = {other["name"]: other for other in run["groups"]}
                if group["name"] not in groups:
                    fail(f"the run of {title} has no group {group['name']}")
                named = {other["name"]: other for other in groups[group["name"]]["series"]}
                if series["name"] not in named:
                    fail(f"the run of {title} has no series {series['name']}")
                cells.append(f"{readme_ratio(group, named[series['name']], run['results'], run['digits']):.2f}")
            lines.append(f"| {texts} | {series['label']} | {series['yardsticks'][0]['label']} | "
                         + " | ".join(cells) + " |")
    return "\n".join(lines)


def draw_long_texts(axes, group: dict, results: dict) -> None:
    """A log-log panel of each series' ns per call against the digits of the long texts."""
    for series in group["series"]:
        calls = [ns_per_call(results[name]) for name in run_names(group, series)]
        axes.plot(group["lengths"], calls, marker="o", label=series["label"])
    axes.set_xscale("log", base=2)
    axes.set_yscale("log")
    axes.set_xlabel("hex digits in the text")
    axes.set_ylabel("ns per call")
    axes.set_title(textwrap.fill(group["texts"], 60), fontsize="medium")
    axes.grid(True, which="major", linewidth=0.5)
    axes.legend(fontsize="small")


def draw_stream(axes, forms: list, results: dict) -> None:
    """A bar chart of each series' million numbers per second, a bar for each form of the stream."""
    labels = list(dict.fromkeys(series["label"] for group in forms for series in group["series"]))
    height = 0.8 / len(forms)
    for index, group in enumerate(forms):
        offset = (index - (len(forms) - 1) / 2) * height
        rates = {series["label"]: results[series["name"]]["items_per_second"] / 1e6 for series in group["series"]}
        places = [place + offset for place, label in enumerate(labels) if label in rates]
        axes.barh(places, [rates[label] for label in labels if label in rates], height, label=group["form"])
    axes.set_yticks(range(len(labels)), labels, fontsize="small")
    axes.invert_yaxis()
    axes.set_xlabel("million numbers per second")
    axes.set_title(textwrap.fill(forms[0]["texts"], 60), fontsize="medium")
    axes.grid(True, axis="x", linewidth=0.5)
    axes.legend(fontsize="small")


def draw(groups: list, results: dict, path: str, title: str) -> None:
    try:
        import matplotlib

        matplotlib.use("svg")
        import matplotlib.pyplot as pyplot
    except ImportError:
        fail("--svg needs matplotlib, which is not installed (on Debian: apt-get install python3-matplotlib)")
    # Text and plot stay the same from run to run of the same figures.
    matplotlib.rcParams["svg.hashsalt"] = "hexconv"
    matplotlib.rcParams["svg.fonttype"] = "none"
    long_texts = [group for group in groups if group["measure"] == "per_digit"]
    streams = {}
    for group in groups:
        if group["measure"] == "stream":
            streams.setdefault(group["texts"], []).append(group)
    rows = [row for row in (long_texts, list(streams.values())) if row]
    columns = max(len(row) for row in rows)
    figure, panels = pyplot.subplots(len(rows), columns, figsize=(7.5 * columns, 4.8 * len(rows)), squeeze=False)
    for row, row_panels in zip(rows, panels):
        for panel in row_panels[len(row):]:
            panel.set_visible(False)
    if long_texts:
        for axes, group in zip(panels[0], long_texts):
            draw_long_texts(axes, group, results)
        for axes in panels[0][1:len(long_texts)]:
            axes.sharey(panels[0][0])
    for axes, forms in zip(panels[-1] if streams else [], streams.values()):
        draw_stream(axes, forms, results)
    figure.suptitle(title)
    figure.tight_layout()
    figure.savefig(path, metadata={"Date": None})
    print(f"wrote {path}")


def checked_run(path: str | None) -> dict:
    """A report's groups and the results of their series, every series there with its figures."""
    report = read_report(path)
    groups, digits = read_table(report)
    results = results_of(report)
    missing = [name for group in groups for series in group["series"]
               for name in run_names(group, series) if name not in results]
    if missing:
        fail("series missing from the input: " + ", ".join(missing))
    lacking = [f"{name} ({figure})" for group in groups for series in group["series"]
               for name in run_names(group, series) for figure in COUNTERS[group["measure"]]
               if figure not in results[name]]
    if lacking:
        fail("series without the figures they count: " + ", ".join(lacking))
    return {"report": report, "groups": groups, "results": results, "digits": digits}


def main() -> None:
    parser = argparse.ArgumentParser(description="Figures, ratios and a plot of one benchmark run.")
    parser.add_argument("report", nargs="?", help="the JSON report (default: standard input)")
    parser.add_argument("--svg", help="also write a plot of the long texts and the streams here")
    parser.add_argument("--title", default="ParseHexNumber", help="the plot's title")
    parser.add_argument("--markdown", action="append", metavar="TITLE=REPORT",
                        help="print the README's table of figures instead, a column for each run named")
    arguments = parser.parse_args()

    if arguments.markdown:
        runs = []
        for entry in arguments.markdown:
            title, separator, path = entry.partition("=")
            if not separator:
                fail(f"--markdown takes TITLE=REPORT, not {entry}")
            runs.append((title, checked_run(path)))
        print(markdown_table(runs))
        return
    run = checked_run(arguments.report)
    context = run["report"].get("context", {})
    print(f"CPU: {context.get('num_cpus')} x {context.get('mhz_per_cpu')} MHz")
    for group in run["groups"]:
        print_group(group, run["results"])
    if arguments.svg:
        draw(run["groups"], run["results"], arguments.svg, arguments.title)


if __name__ == "__main__":
    main()
