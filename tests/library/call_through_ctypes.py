"""Loads the shared library named on the command line with ctypes and calls ParseHexNumber,
ParseHexNumberEx and its family ParseHexNumberEx8, Ex16 and Ex32, and ParseHexNumber64Ex and its
family, as a caller in another language does. Exits non-zero, naming each case, when a result is
wrong."""

import ctypes
import sys


class HexParseResult(ctypes.Structure):
    """The C struct HexParseResult, field by field in the header's order."""

    _fields_ = [
        ("value", ctypes.c_int32),
        ("overflow", ctypes.c_bool),
        ("digits", ctypes.c_size_t),
        ("end", ctypes.c_size_t),
    ]


class HexParseResult64(ctypes.Structure):
    """The C struct HexParseResult64, field by field in the header's order."""

    _fields_ = [
        ("value", ctypes.c_int64),
        ("overflow", ctypes.c_bool),
        ("digits", ctypes.c_size_t),
        ("end", ctypes.c_size_t),
    ]


def main() -> int:
    library = ctypes.CDLL(sys.argv[1])
    parse = library.ParseHexNumber
    parse.argtypes = [ctypes.c_wchar_p]
    parse.restype = ctypes.c_int32
    parse_ex = library.ParseHexNumberEx
    parse_ex.argtypes = [ctypes.c_wchar_p, ctypes.c_size_t]
    parse_ex.restype = HexParseResult

    cases = [
        ("0xFFFF", 65535),
        ("0Xabcd", 43981),
        ("12G4", 18),
        ("FFFFFFFF", -1),
        ("", 0),
    ]
    # (text, length) -> (value, overflow, digits, end)
    bounded_cases = [
        ("0X1f", 4, (31, False, 2, 4)),
        ("12G4", 4, (18, False, 2, 2)),
        ("0x1", 2, (0, False, 0, 2)),
        ("ffff\0ff", 7, (65535, False, 4, 4)),
        ("1FFFFFFFF", 9, (-1, True, 9, 9)),
        ("000000001", 9, (1, False, 9, 9)),
    ]
    if ctypes.sizeof(ctypes.c_wchar) == 4:
        # A unit above U+FFFF whose low 16 bits are 'A' is not a digit.
        cases.append(("7\U00010041", 7))
        bounded_cases.append(("7\U00010041", 2, (7, False, 1, 1)))

    # The family, each on units of its own width: bytes, and 16- and 32-bit integers, which is what
    # char16_t and char32_t are. (units, length) -> (value, overflow, digits, end)
    family = {
        "ParseHexNumber64Ex8": (ctypes.c_char, [
            (b"0xFFFFFFFFFFFFFFFF,", 19, (-1, False, 16, 18)),
            (b"1FFFFFFFFFFFFFFFF", 17, (-1, True, 17, 17)),
            (b"8000000000000000", 16, (-2**63, False, 16, 16)),
        ]),
        "ParseHexNumber64Ex16": (ctypes.c_uint16, [
            ([ord(c) for c in "123456789abcdef"] + [0xFF41], 16, (0x123456789ABCDEF, False, 15, 15)),
        ]),
        "ParseHexNumber64Ex32": (ctypes.c_uint32, [
            ([ord(c) for c in "7FFFFFFFFFFFFFFF"] + [0x10041], 17, (2**63 - 1, False, 16, 16)),
        ]),
        "ParseHexNumberEx8": (ctypes.c_char, [
            (b"0X1f", 4, (31, False, 2, 4)),
            (b"7\xb71", 3, (7, False, 1, 1)),
            (b"100000000", 9, (0, True, 9, 9)),
        ]),
        "ParseHexNumberEx16": (ctypes.c_uint16, [
            ([ord(c) for c in "0xAb"] + [0xFF41], 5, (0xAB, False, 2, 4)),
            ([0xD83D, ord("1")], 2, (0, False, 0, 0)),
        ]),
        "ParseHexNumberEx32": (ctypes.c_uint32, [
            ([ord("1"), ord("F"), 0x10041], 3, (31, False, 2, 2)),
            ([ord(c) for c in "FFFFFFFF"] + [0x80000030], 9, (-1, False, 8, 8)),
        ]),
    }

    failures = 0
    for name, (unit_type, calls) in family.items():
        function = getattr(library, name)
        function.argtypes = [ctypes.POINTER(unit_type), ctypes.c_size_t]
        function.restype = HexParseResult64 if "64" in name else HexParseResult
        for units, length, expected in calls:
            block = (unit_type * len(units))(*units)
            result = function(block, length)
            actual = (result.value, result.overflow, result.digits, result.end)
            if actual != expected:
                print(f"{name}({units!r}, {length}) gave {actual}, expected {expected}")
                failures += 1
    for text, expected in cases:
        value = parse(text)
        if value != expected:
            print(f"ParseHexNumber({text!r}) gave {value}, expected {expected}")
            failures += 1
    parse_64ex = library.ParseHexNumber64Ex
    parse_64ex.argtypes = [ctypes.c_wchar_p, ctypes.c_size_t]
    parse_64ex.restype = HexParseResult64
    for text, length, expected in [("0x0000000000000000DEADBEEFDEADBEEF", 34,
                                    (-0x2152411021524111, False, 32, 34))]:
        result = parse_64ex((ctypes.c_wchar * len(text))(*text), length)
        actual = (result.value, result.overflow, result.digits, result.end)
        if actual != expected:
            print(f"ParseHexNumber64Ex({text!r}, {length}) gave {actual}, expected {expected}")
            failures += 1
    for text, length, expected in bounded_cases:
        # The units alone, without a terminator, as a caller's buffer holds them.
        units = (ctypes.c_wchar * len(text))(*text)
        result = parse_ex(units, length)
        actual = (result.value, result.overflow, result.digits, result.end)
        if actual != expected:
            print(f"ParseHexNumberEx({text!r}, {length}) gave {actual}, expected {expected}")
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
