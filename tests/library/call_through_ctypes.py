"""Loads the shared library named on the command line with ctypes and calls ParseHexNumber, as a
caller in another language does. Exits non-zero, naming each case, when a result is wrong."""

import ctypes
import sys


def main() -> int:
    library = ctypes.CDLL(sys.argv[1])
    parse = library.ParseHexNumber
    parse.argtypes = [ctypes.c_wchar_p]
    parse.restype = ctypes.c_int32

    cases = [
        ("0xFFFF", 65535),
        ("0Xabcd", 43981),
        ("12G4", 18),
        ("FFFFFFFF", -1),
        ("", 0),
    ]
    if ctypes.sizeof(ctypes.c_wchar) == 4:
        # A unit above U+FFFF whose low 16 bits are 'A' is not a digit.
        cases.append(("7\U00010041", 7))

    failures = 0
    for text, expected in cases:
        value = parse(text)
        if value != expected:
            print(f"ParseHexNumber({text!r}) gave {value}, expected {expected}")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
