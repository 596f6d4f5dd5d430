#!/usr/bin/env python3
"""Fails unless units of one program built for different targets never share a name with two bodies.

Usage: check_one_body_per_name.py --cxx COMPILER --include DIR --sources DIR --work DIR
                                  [EMULATOR...]

Builds the caller's unit unit.cpp three times, for the baseline x86-64 target, without SSE2
(-mno-sse2) and with AVX2 (-mavx2), at -O0 and at -O2, each defining a function of its own name
that reads through hexconv::ParseHex64 from the headers alone. For each level it checks, with nm
and objdump, that
  - no unit gives a global or weak name of hexconv's (the reader and the C++ API have internal
    linkage), and
  - every weak function that more than one unit defines has the same instructions in each,
so that whichever copy the linker keeps is right for every caller. Then it links the units with
main.cpp in both orders and runs each program, under the emulator if one is given (qemu-x86_64
-cpu Nehalem: a machine without AVX), where main reads a long run through the baseline unit alone
and must print 4660.
"""
import argparse
import re
import subprocess
import sys
from pathlib import Path

UNITS = {"Baseline": [], "NoSse2": ["-mno-sse2"], "Avx2": ["-mavx2"]}
EXTERNAL_TYPES = set("TDBRWVui")
EXPECTED_OUTPUT = "4660"


def run(command: list) -> str:
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"failed ({result.returncode}): {' '.join(command)}\n{result.stdout}{result.stderr}")
    return result.stdout


def external_symbols(obj: Path) -> dict:
    """The object's defined external symbols, mangled name to (type, demangled name)."""
    mangled = run(["nm", "--defined-only", str(obj)]).splitlines()
    demangled = run(["nm", "--defined-only", "-C", str(obj)]).splitlines()
    symbols = {}
    for raw, readable in zip(mangled, demangled):
        fields = raw.split(maxsplit=2)
        if len(fields) == 3 and fields[1] in EXTERNAL_TYPES:
            symbols[fields[2]] = (fields[1], readable.split(maxsplit=2)[2])
    return symbols


def body(obj: Path, symbol: str) -> list:
    """The instructions of `symbol` in `obj`, with addresses and raw bytes left out."""
    listing = run(["objdump", "-d", "-r", "--no-show-raw-insn", f"--disassemble={symbol}", str(obj)])
    lines = []
    for line in listing.splitlines():
        match = re.match(r"^\s*[0-9a-f]+:\s*(.*)$", line)
        if match:
            lines.append(re.sub(r"\b[0-9a-f]+ <", "<", match.group(1)).strip())
    return lines


def check_level(arguments, level: str) -> list:
    work = Path(arguments.work) / level.lstrip("-")
    work.mkdir(parents=True, exist_ok=True)
    compile_command = [arguments.cxx, "-std=c++17", level, "-I", arguments.include, "-c"]
    objects = {}
    for name, flags in UNITS.items():
        objects[name] = work / f"{name}.o"
        run([*compile_command, *flags, f"-DUNIT_FUNCTION=ReadIn{name}Unit",
             str(Path(arguments.sources) / "unit.cpp"), "-o", str(objects[name])])
    main_object = work / "main.o"
    run([*compile_command, str(Path(arguments.sources) / "main.cpp"), "-o", str(main_object)])

    failures = []
    symbols = {name: external_symbols(obj) for name, obj in objects.items()}
    for name, unit_symbols in symbols.items():
        for kind, readable in unit_symbols.values():
            if "hexconv::" in readable:
                failures.append(f"{level}: the {name} unit gives hexconv's name {readable} ({kind})")
    weak = {}
    for name, unit_symbols in symbols.items():
        for symbol, (kind, readable) in unit_symbols.items():
            if kind == "W":
                weak.setdefault(symbol, []).append(name)
    for symbol, names in sorted(weak.items()):
        bodies = {name: body(objects[name], symbol) for name in names}
        if len({tuple(lines) for lines in bodies.values()}) > 1:
            readable = symbols[names[0]][symbol][1]
            failures.append(f"{level}: {readable} has different bodies in the units {', '.join(names)}")

    orders = {"widest first": ["Avx2", "NoSse2", "Baseline"], "baseline first": ["Baseline", "NoSse2", "Avx2"]}
    for order, names in orders.items():
        program = work / f"program-{order.replace(' ', '-')}"
        run([arguments.cxx, *[str(objects[name]) for name in names], str(main_object), "-o", str(program)])
        result = subprocess.run([*arguments.emulator, str(program)], capture_output=True, text=True)
        output = result.stdout.strip()
        if result.returncode != 0 or output != EXPECTED_OUTPUT:
            failures.append(f"{level}, {order}: the baseline unit's call gave {output!r} and exit status "
                            f"{result.returncode} ({result.stderr.strip()}), not {EXPECTED_OUTPUT}")
    print(f"{level}: {len(weak)} weak names shared or not, each with one body; both link orders print "
          f"{EXPECTED_OUTPUT}" if not failures else f"{level}: {len(failures)} failures")
    return failures


def main() -> None:
    parser = argparse.ArgumentParser()
    parser.add_argument("--cxx", required=True)
    parser.add_argument("--include", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("emulator", nargs=argparse.REMAINDER, help="what runs the programs, if anything")
    arguments = parser.parse_args()
    failures = []
    for level in ["-O0", "-O2"]:
        failures += check_level(arguments, level)
    if failures:
        sys.exit("\n".join(failures))
    if not arguments.emulator:
        print("no emulator given: the programs ran on this machine, whatever instructions it has")


if __name__ == "__main__":
    main()
