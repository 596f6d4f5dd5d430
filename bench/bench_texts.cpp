#include "bench_texts.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <utility>

namespace hexbench {

std::int32_t CopyFloor(const wchar_t* text) {
  const std::size_t length = std::wcslen(text);
  const std::size_t bytes = (length + 1) * sizeof(wchar_t);
  auto* copy = static_cast<wchar_t*>(std::malloc(bytes));
  // A failed allocation gives -1 before anything is copied.
  if (copy == nullptr) {
    return -1;
  }
  std::memcpy(copy, text, bytes);
  // The middle index lies inside the copy even for an empty text, where it is 0 and reads the
  // terminator.
  const auto readBack = static_cast<std::int32_t>(copy[length / 2]);
  std::free(copy);
  return readBack;
}

std::int32_t WithWcstoul(const wchar_t* text) {
  // Where unsigned long has 64 bits, the cast keeps the low 32: 0xDEADBEEF becomes -559038737.
  return static_cast<std::int32_t>(std::wcstoul(text, nullptr, 16));
}

std::int32_t WithFromChars(std::string_view text, std::size_t& digitsRead) {
  return ReadWithFromChars<std::uint32_t>(text, digitsRead);
}

std::int64_t WithFromChars64(std::string_view text, std::size_t& digitsRead) {
  return ReadWithFromChars<std::uint64_t>(text, digitsRead);
}

const char* NextWithFromChars(const char* text, const char* end, std::uint32_t& value) {
  return FromCharsPastPrefix(text, end, value).stop;
}

const char* NextWithFromChars64(const char* text, const char* end, std::uint64_t& value) {
  return FromCharsPastPrefix(text, end, value).stop;
}

// The end pointer is unnamed because strtoul takes none; it stays in the signature so that both
// kinds of yardstick fit the same template parameter.
const char* NextWithStrtoul(const char* text, const char*, std::uint32_t& value) {
  char* stop = nullptr;
  value = static_cast<std::uint32_t>(std::strtoul(text, &stop, 16));
  return stop;
}

const char* NextWithStrtoull(const char* text, const char*, std::uint64_t& value) {
  char* stop = nullptr;
  value = static_cast<std::uint64_t>(std::strtoull(text, &stop, 16));
  return stop;
}

namespace {

// The ASCII text in `wide` as units of another type.
template <typename Text>
Text Converted(std::wstring_view wide) {
  // The view carries its length, so zero units between texts are converted like the others and do
  // not end the loop.
  Text text;
  for (const wchar_t unit : wide) {
    text.push_back(static_cast<typename Text::value_type>(unit));
  }
  return text;
}

// Keeps the order of ShortMix, since the benchmarks look up a text's expected value by its index.
template <typename Text>
std::vector<Text> ShortMixAs() {
  std::vector<Text> texts;
  for (const ShortText& text : ShortMix) {
    texts.push_back(Converted<Text>(text.wide));
  }
  return texts;
}

// Digits in both letter cases, for texts of pseudo-random digits.
constexpr wchar_t MixedCaseDigits[] = L"0123456789abcdefABCDEF";
// Leaves out the literal's terminator, which would otherwise be drawn as a digit; 22 remain.
constexpr std::size_t MixedCaseDigitCount = std::size(MixedCaseDigits) - 1;

// Steps the linear congruential generator in `random` and returns the high 16 bits of its new
// state; its low bits repeat with short periods.
std::uint32_t NextRandomBits(std::uint32_t& random) {
  random = random * 1664525u + 1013904223u;
  return random >> 16;
}

wchar_t RandomDigit(std::uint32_t& random) {
  return MixedCaseDigits[NextRandomBits(random) % MixedCaseDigitCount];
}

char UpperCase(char digit) {
  return digit >= 'a' && digit <= 'f' ? static_cast<char>(digit - 'a' + 'A') : digit;
}

// Expects a hex digit. Setting bit 0x20 folds upper case onto lower: 'F' (0x46) becomes 'f'
// (0x66), and 'f' - 'a' + 10 is 15.
std::uint32_t DigitValue(wchar_t digit) {
  if (digit <= L'9') {
    return static_cast<std::uint32_t>(digit - L'0');
  }
  return static_cast<std::uint32_t>((digit | 0x20) - L'a' + 10);
}

// Appends `digits` pseudo-random hex digits in both letter cases to `text`, and returns the low 64
// bits of their value, worked out apart from the library.
std::uint64_t AppendRandomDigits(std::wstring& text, std::size_t digits, std::uint32_t& random) {
  std::uint64_t value = 0;
  for (std::size_t index = 0; index < digits; ++index) {
    const wchar_t digit = RandomDigit(random);
    text.push_back(digit);
    // Each digit moves the earlier ones up four bits, so from the seventeenth on the oldest fall
    // off the top and the low 64 bits remain.
    value = (value << 4) | DigitValue(digit);
  }
  return value;
}

// A value's low 32 and 64 bits as two's complement, as the two families read them.
std::int32_t Low32(std::uint64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t Low64(std::uint64_t value) {
  return static_cast<std::int64_t>(value);
}

// Writes `value` as std::to_chars writes it, in the stream's form, and its '\n'.
template <typename Value>
void WriteNumber(std::string& text, Value value, StreamForm form) {
  // Sixteen characters hold the longest 64-bit value, and to_chars adds no terminator.
  char written[16];
  char* const writtenEnd = std::to_chars(written, written + sizeof written, value, 16).ptr;
  if (form == StreamForm::Prefixed) {
    text += "0x";
    // Only the digits pass through UpperCase, so the prefix keeps its small 'x'.
    std::transform(written, writtenEnd, std::back_inserter(text), UpperCase);
  } else {
    text.append(written, writtenEnd);
  }
  text += '\n';
}

}  // namespace

std::vector<std::wstring> ShortMixWide() {
  return ShortMixAs<std::wstring>();
}

std::vector<std::string> ShortMixNarrow() {
  return ShortMixAs<std::string>();
}

std::vector<std::u16string> ShortMixUtf16() {
  return ShortMixAs<std::u16string>();
}

std::vector<std::u32string> ShortMixUtf32() {
  return ShortMixAs<std::u32string>();
}

TextPool MakePool(std::size_t digits, std::size_t poolDigits) {
  // `digits` must not be zero. With the default pool, 512 digits give 512 texts and 65536 give 4.
  const std::size_t textCount = std::max<std::size_t>(4, poolDigits / digits);
  std::uint32_t random = 12345;
  TextPool pool;
  pool.digits = digits;
  for (std::size_t text = 0; text < textCount; ++text) {
    std::wstring wide = L"0x";
    const std::uint64_t value = AppendRandomDigits(wide, digits, random);
    pool.expected.push_back(Low32(value));
    pool.expected64.push_back(Low64(value));
    pool.narrow.push_back(Converted<std::string>(wide));
    pool.utf16.push_back(Converted<std::u16string>(wide));
    pool.utf32.push_back(Converted<std::u32string>(wide));
    // Moved last, because the conversions above still read it.
    pool.wide.push_back(std::move(wide));
  }
  return pool;
}

RandomShortPool MakeRandomShortPool(std::size_t mostDigits) {
  std::uint32_t random = 54321;
  std::wstring wide;
  RandomShortPool pool;
  for (std::size_t text = 0; text < RandomShortTexts; ++text) {
    const std::size_t start = wide.size();
    if (NextRandomBits(random) % 4 == 0) {
      wide += L"0x";
    }
    const std::size_t digits = 1 + NextRandomBits(random) % mostDigits;
    const std::uint64_t value = AppendRandomDigits(wide, digits, random);
    pool.expected.push_back(Low32(value));
    pool.expected64.push_back(Low64(value));
    // Recorded before the zero unit is added, so the length leaves the terminator out.
    pool.spans.push_back({start, wide.size() - start});
    wide.push_back(L'\0');
  }
  pool.narrow = Converted<std::string>(wide);
  pool.utf16 = Converted<std::u16string>(wide);
  pool.utf32 = Converted<std::u32string>(wide);
  pool.wide = std::move(wide);
  return pool;
}

template <typename Value>
NumberStreamOf<Value> MakeStream(StreamForm form) {
  constexpr unsigned ValueBits = 8 * sizeof(Value);
  // A 32-bit value's size is drawn in digits of four bits, a 64-bit one's in bits; each width has
  // a seed of its own.
  constexpr unsigned SizeStep = ValueBits == 64 ? 1 : 4;
  constexpr unsigned Sizes = ValueBits / SizeStep;
  std::uint32_t random = ValueBits == 64 ? 13579 : 24680;
  NumberStreamOf<Value> stream;
  stream.values.reserve(StreamNumbers);
  for (std::size_t number = 0; number < StreamNumbers; ++number) {
    const std::uint32_t size = 1 + NextRandomBits(random) % Sizes;
    Value bits = 0;
    for (unsigned part = 0; part < ValueBits / 16; ++part) {
      bits = static_cast<Value>(bits << 16) | NextRandomBits(random);
    }
    const Value value = bits >> (ValueBits - SizeStep * size);
    WriteNumber(stream.text, value, form);
    stream.values.push_back(value);
  }
  return stream;
}

NumberStreamOf<std::uint32_t> MakeDump() {
  constexpr char Digits[] = "0123456789abcdef";
  std::uint32_t random = 86420;
  NumberStreamOf<std::uint32_t> dump;
  dump.values.reserve(DumpBytes);
  for (std::size_t byte = 0; byte < DumpBytes; ++byte) {
    const std::uint32_t value = NextRandomBits(random) & 0xFF;
    dump.text += Digits[value >> 4];
    dump.text += Digits[value & 0xF];
    dump.text += (byte + 1) % DumpBytesALine == 0 ? '\n' : ' ';
    dump.values.push_back(value);
  }
  return dump;
}

template NumberStreamOf<std::uint32_t> MakeStream(StreamForm form);
template NumberStreamOf<std::uint64_t> MakeStream(StreamForm form);

namespace {

// The tool output as it is written, and the fields in it.
struct ToolWriter {
  ToolOutput output;
  std::uint32_t random = 97531;

  std::uint32_t Draw(std::uint32_t choices) {
    return NextRandomBits(random) % choices;
  }

  void Append(std::string_view text) {
    output.text += text;
  }

  // `text` right-aligned in `columns`, by spaces before it, as the tools align their columns.
  void AppendRightAligned(std::string_view text, std::size_t columns) {
    output.text.append(text.size() < columns ? columns - text.size() : 0, ' ');
    output.text += text;
  }

  // `value` in lower-case hex, zero-padded to `width` digits (or as few as it needs), after "0x"
  // where `prefixed`, recorded as a field of `kind`.
  void AppendField(FieldKind kind, std::uint64_t value, std::size_t width = 0,
                   bool prefixed = false) {
    output.fields.push_back({output.text.size(), kind, value});
    if (prefixed) {
      output.text += "0x";
    }
    const std::string digits = HexDigitsOf(value);
    output.text.append(width > digits.size() ? width - digits.size() : 0, '0');
    output.text += digits;
  }

  // The same, right-aligned in `columns`, as objdump writes its addresses.
  void AppendRightAlignedField(FieldKind kind, std::uint64_t value, std::size_t columns) {
    const std::size_t digits = HexDigitsOf(value).size();
    output.text.append(columns > digits ? columns - digits : 0, ' ');
    AppendField(kind, value);
  }

  static std::string HexDigitsOf(std::uint64_t value) {
    char digits[16];
    return {digits, std::to_chars(digits, digits + sizeof digits, value, 16).ptr};
  }
};

// The made-up library: each function's name, address and size.
struct ToolSymbol {
  std::string name;
  std::uint64_t address;
  std::uint32_t size;
};

std::vector<ToolSymbol> MakeToolSymbols(ToolWriter& writer) {
  constexpr std::string_view Syllables[] = {"mem",     "str",  "cpy", "xdr",  "get", "set", "buf",
                                            "alloc",   "free", "io",  "_",    "64",  "chk", "cmp",
                                            "pthread", "sig",  "at",  "open", "wc",  "dl"};
  // The text starts below 0x100000, so the addresses have five digits and then six.
  std::uint64_t address = 0xfa000;
  std::vector<ToolSymbol> symbols;
  for (std::size_t index = 0; index < ToolSymbols; ++index) {
    std::string name;
    for (std::uint32_t syllable = 0, count = 2 + writer.Draw(4); syllable < count; ++syllable) {
      name += Syllables[writer.Draw(std::size(Syllables))];
    }
    const std::uint32_t size = 8 + writer.Draw(120);
    symbols.push_back({name + std::to_string(index), address, size});
    address += std::uint64_t{(size + 15) / 16} * 16;
  }
  return symbols;
}

// `nm -D -n`: a value, a type and a name a line.
void WriteNm(ToolWriter& writer, const std::vector<ToolSymbol>& symbols) {
  for (const ToolSymbol& symbol : symbols) {
    writer.AppendField(FieldKind::NmValue, symbol.address, 16);
    writer.Append(writer.Draw(8) == 0 ? " W " : " T ");
    writer.Append(symbol.name);
    writer.Append("\n");
  }
}

// `readelf -Ws`: a numbered table of values, sizes, types, bindings and names.
void WriteReadelf(ToolWriter& writer, const std::vector<ToolSymbol>& symbols) {
  writer.Append("\nSymbol table '.dynsym' contains " + std::to_string(symbols.size()) +
                " entries:\n   Num:    Value          Size Type    Bind   Vis      Ndx Name\n");
  for (std::size_t index = 0; index < symbols.size(); ++index) {
    writer.AppendRightAligned(std::to_string(index) + ": ", 8);
    writer.AppendField(FieldKind::ReadelfValue, symbols[index].address, 16);
    writer.AppendRightAligned(std::to_string(symbols[index].size), 6);
    writer.Append(" FUNC    GLOBAL DEFAULT   14 ");
    writer.Append(symbols[index].name);
    writer.Append("\n");
  }
}

// One instruction of `objdump -d` at `address`, in a function of `symbols`: the address, the
// bytes (seven a line, the rest on lines of their own, each with its address) and the mnemonic
// with its operands. Returns the instruction's size.
std::uint32_t WriteInstruction(ToolWriter& writer, const std::vector<ToolSymbol>& symbols,
                               std::uint64_t address) {
  enum class Operands { None, SmallImmediate, Displacement, Target, TargetAndOffset, Twice };
  struct Form {
    std::uint32_t bytes;
    std::string_view before;  // the mnemonic and the operands before the first field
    Operands operands;
    std::string_view after;  // the operands after the last field
  };
  constexpr Form Forms[] = {
      {1, "push   %rbp", Operands::None, ""},
      {3, "mov    %rsp,%rbp", Operands::None, ""},
      {4, "sub    $", Operands::SmallImmediate, ",%rsp"},
      {5, "mov    ", Operands::SmallImmediate, "(%rsp),%rax"},
      {7, "lea    ", Operands::Displacement, "(%rip),%rdi"},
      {5, "call   ", Operands::Target, ""},
      {2, "je     ", Operands::TargetAndOffset, ""},
      {5, "jmp    ", Operands::TargetAndOffset, ""},
      {2, "test   %eax,%eax", Operands::None, ""},
      {2, "xor    %eax,%eax", Operands::None, ""},
      {1, "ret", Operands::None, ""},
      {4, "nopl   ", Operands::SmallImmediate, "(%rax)"},
      {9, "movq   $", Operands::Twice, "(%rsp)"},
      {4, "add    $", Operands::SmallImmediate, ",%rsp"},
      {3, "cmp    %rdx,%rax", Operands::None, ""},
  };
  constexpr std::uint32_t BytesALine = 7;
  const Form& form = Forms[writer.Draw(static_cast<std::uint32_t>(std::size(Forms)))];
  for (std::uint32_t first = 0; first < form.bytes; first += BytesALine) {
    writer.AppendRightAlignedField(FieldKind::ObjdumpAddress, address + first, 8);
    writer.Append(":\t");
    const std::uint32_t last = std::min(form.bytes, first + BytesALine);
    for (std::uint32_t byte = first; byte < last; ++byte) {
      writer.AppendField(FieldKind::ObjdumpByte, writer.Draw(256), 2);
      writer.Append(" ");
    }
    if (first == 0) {
      writer.Append(std::string(std::size_t{3} * (BytesALine - (last - first)), ' '));
      writer.Append("\t");
      writer.Append(form.before);
      const ToolSymbol& target = symbols[writer.Draw(static_cast<std::uint32_t>(symbols.size()))];
      switch (form.operands) {
        case Operands::None:
          break;
        case Operands::SmallImmediate:
          writer.AppendField(FieldKind::ObjdumpImmediate, writer.Draw(256), 0, true);
          break;
        case Operands::Displacement:
          writer.AppendField(FieldKind::ObjdumpImmediate, 0x1000 + writer.Draw(0x200000), 0, true);
          break;
        case Operands::Target:
          writer.AppendField(FieldKind::ObjdumpAddress, target.address);
          writer.Append(" <" + target.name + ">");
          break;
        case Operands::TargetAndOffset: {
          const std::uint32_t offset = writer.Draw(target.size);
          writer.AppendField(FieldKind::ObjdumpAddress, target.address + offset);
          writer.Append(" <" + target.name + "+");
          writer.AppendField(FieldKind::ObjdumpImmediate, offset, 0, true);
          writer.Append(">");
          break;
        }
        case Operands::Twice:
          writer.AppendField(FieldKind::ObjdumpImmediate, writer.Draw(16), 0, true);
          writer.Append(",");
          writer.AppendField(FieldKind::ObjdumpImmediate, std::uint64_t{8} * writer.Draw(32), 0,
                             true);
          break;
      }
      writer.Append(form.after);
    }
    writer.Append("\n");
  }
  return form.bytes;
}

// `objdump -d`: each function's heading and its instructions.
void WriteObjdump(ToolWriter& writer, const std::vector<ToolSymbol>& symbols) {
  writer.Append(
      "\nlibmadeup.so:     file format elf64-x86-64\n\n\nDisassembly of section .text:\n");
  for (const ToolSymbol& symbol : symbols) {
    const std::string address = ToolWriter::HexDigitsOf(symbol.address);
    writer.Append("\n" + std::string(16 - address.size(), '0') + address + " <" + symbol.name +
                  ">:\n");
    for (std::uint64_t at = symbol.address; at < symbol.address + symbol.size;) {
      at += WriteInstruction(writer, symbols, at);
    }
  }
}

}  // namespace

ToolOutput MakeToolOutput() {
  ToolWriter writer;
  const std::vector<ToolSymbol> symbols = MakeToolSymbols(writer);
  WriteNm(writer, symbols);
  WriteReadelf(writer, symbols);
  WriteObjdump(writer, symbols);
  return std::move(writer.output);
}

}  // namespace hexbench
