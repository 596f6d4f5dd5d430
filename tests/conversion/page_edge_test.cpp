// Every function that is given a length, and the reader with each scan form directly, on texts
// that end exactly where an inaccessible page begins and on texts that begin exactly where one
// ends: a read of one unit outside the text faults, and the test stops there, even when the unit
// read would not change the answer (the heap blocks of the other tests show such a read only under
// AddressSanitizer). The texts run their digits, with or without the prefix, to every length up
// to 42 units, so that each class of short text that the forms load in its own way, and the long
// run, ends at the edge; every answer is checked against the reference. POSIX systems and Windows
// (Wine too) can make a page inaccessible; elsewhere the tests are skipped.
#include <hexconv/parse_hex_number.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "reference_read.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#elif defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Whether this system can make a page inaccessible, and so build GuardedPage.
#if defined(_WIN32) || defined(__unix__) || defined(__APPLE__)
constexpr bool CanGuardPages = true;
#else
constexpr bool CanGuardPages = false;
#endif

// One readable page between two inaccessible ones, mapped for as long as the object lives;
// Start() is null when the pages could not be made.
class GuardedPage {
 public:
  GuardedPage() {
#if defined(_WIN32)
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    size_ = system.dwPageSize;
    void* const pages = VirtualAlloc(nullptr, 3 * size_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (pages == nullptr) {
      return;
    }
    pages_ = static_cast<unsigned char*>(pages);
    DWORD previous = 0;
    if (VirtualProtect(pages_, size_, PAGE_NOACCESS, &previous) &&
        VirtualProtect(pages_ + 2 * size_, size_, PAGE_NOACCESS, &previous)) {
      start_ = pages_ + size_;
    }
#elif defined(__unix__) || defined(__APPLE__)
    size_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* const pages =
        mmap(nullptr, 3 * size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
      return;
    }
    pages_ = static_cast<unsigned char*>(pages);
    if (mprotect(pages_, size_, PROT_NONE) == 0 &&
        mprotect(pages_ + 2 * size_, size_, PROT_NONE) == 0) {
      start_ = pages_ + size_;
    }
#endif
  }

  ~GuardedPage() {
    if (pages_ == nullptr) {
      return;
    }
#if defined(_WIN32)
    VirtualFree(pages_, 0, MEM_RELEASE);
#elif defined(__unix__) || defined(__APPLE__)
    munmap(pages_, 3 * size_);
#endif
  }

  GuardedPage(const GuardedPage&) = delete;
  GuardedPage& operator=(const GuardedPage&) = delete;

  unsigned char* Start() const {
    return start_;
  }

  unsigned char* End() const {
    return start_ + size_;
  }

 private:
  std::size_t size_ = 0;
  unsigned char* pages_ = nullptr;
  unsigned char* start_ = nullptr;
};

// Where a text is put on the page: ending at its end, or starting at its start.
enum class Edge { End, Start };

std::ostream& operator<<(std::ostream& out, Edge edge) {
  return out << (edge == Edge::End ? "ending at the page's end" : "starting at the page's start");
}

// `text` as units of type Unit on the page, at `edge`.
template <typename Unit>
const Unit* PutOnPage(const GuardedPage& page, std::string_view text, Edge edge) {
  Unit* const units = edge == Edge::End ? reinterpret_cast<Unit*>(page.End()) - text.size()
                                        : reinterpret_cast<Unit*>(page.Start());
  std::transform(text.begin(), text.end(), units,
                 [](char unit) { return static_cast<Unit>(static_cast<unsigned char>(unit)); });
  return units;
}

// What a form read, in the 64-bit result whatever its width.
using Read = HexParseResult64;

Read Widened(const HexParseResult& read) {
  return {read.value, read.overflow, read.digits, read.end};
}

Read Widened(const HexParseResult64& read) {
  return read;
}

template <typename Unit, auto Parse>
Read ReadOnPage(const GuardedPage& page, std::string_view text, Edge edge) {
  return Widened(Parse(PutOnPage<Unit>(page, text, edge), text.size()));
}

template <typename Unit>
HexParseResult ParseView(const Unit* text, std::size_t length) {
  return hexconv::ParseHex(std::basic_string_view<Unit>(text, length));
}

template <typename Unit>
HexParseResult64 ParseView64(const Unit* text, std::size_t length) {
  return hexconv::ParseHex64(std::basic_string_view<Unit>(text, length));
}

template <typename Scan, typename Result, typename Unit>
Result ParseWithScan(const Unit* text, std::size_t length) {
  return hexconv::detail::ReadHexText<Scan, Result>(text, length);
}

// A function that is given a length, or the reader with one scan form, in one unit type.
struct Form {
  std::string name;
  bool is64;
  Read (*read)(const GuardedPage& page, std::string_view text, Edge edge);
};

void PrintTo(const Form& form, std::ostream* out) {
  *out << form.name;
}

template <typename Scan, typename Result>
std::vector<Form> ScanForms(const std::string& name) {
  const bool is64 = std::is_same_v<Result, HexParseResult64>;
  return {
      {name + "_char", is64, ReadOnPage<char, ParseWithScan<Scan, Result, char>>},
      {name + "_char16_t", is64, ReadOnPage<char16_t, ParseWithScan<Scan, Result, char16_t>>},
      {name + "_char32_t", is64, ReadOnPage<char32_t, ParseWithScan<Scan, Result, char32_t>>},
      {name + "_wchar_t", is64, ReadOnPage<wchar_t, ParseWithScan<Scan, Result, wchar_t>>},
  };
}

std::vector<Form> MakeForms() {
  using hexconv::detail::DefaultScan;
  using hexconv::detail::PortableScan;
  std::vector<Form> forms = {
      {"ParseHexNumberEx", false, ReadOnPage<wchar_t, ParseHexNumberEx>},
      {"ParseHexNumberEx8", false, ReadOnPage<char, ParseHexNumberEx8>},
      {"ParseHexNumberEx16", false, ReadOnPage<char16_t, ParseHexNumberEx16>},
      {"ParseHexNumberEx32", false, ReadOnPage<char32_t, ParseHexNumberEx32>},
      {"ParseHexNumber64Ex", true, ReadOnPage<wchar_t, ParseHexNumber64Ex>},
      {"ParseHexNumber64Ex8", true, ReadOnPage<char, ParseHexNumber64Ex8>},
      {"ParseHexNumber64Ex16", true, ReadOnPage<char16_t, ParseHexNumber64Ex16>},
      {"ParseHexNumber64Ex32", true, ReadOnPage<char32_t, ParseHexNumber64Ex32>},
      {"ParseHex_string_view", false, ReadOnPage<char, ParseView<char>>},
      {"ParseHex64_string_view", true, ReadOnPage<char, ParseView64<char>>},
#ifdef __cpp_lib_char8_t
      {"ParseHex_u8string_view", false, ReadOnPage<char8_t, ParseView<char8_t>>},
      {"ParseHex64_u8string_view", true, ReadOnPage<char8_t, ParseView64<char8_t>>},
#endif
      {"ParseHex_u16string_view", false, ReadOnPage<char16_t, ParseView<char16_t>>},
      {"ParseHex64_u16string_view", true, ReadOnPage<char16_t, ParseView64<char16_t>>},
      {"ParseHex_u32string_view", false, ReadOnPage<char32_t, ParseView<char32_t>>},
      {"ParseHex64_u32string_view", true, ReadOnPage<char32_t, ParseView64<char32_t>>},
      {"ParseHex_wstring_view", false, ReadOnPage<wchar_t, ParseView<wchar_t>>},
      {"ParseHex64_wstring_view", true, ReadOnPage<wchar_t, ParseView64<wchar_t>>},
  };
  const auto add = [&forms](const std::vector<Form>& more) {
    forms.insert(forms.end(), more.begin(), more.end());
  };
  add(ScanForms<PortableScan, HexParseResult>("PortableScan"));
  add(ScanForms<PortableScan, HexParseResult64>("PortableScan64"));
  if (!std::is_same_v<DefaultScan, PortableScan>) {
    add(ScanForms<DefaultScan, HexParseResult>("DefaultScan"));
    add(ScanForms<DefaultScan, HexParseResult64>("DefaultScan64"));
  }
  return forms;
}

// The texts, each read to its last unit: 31 digits, whose 64-bit read tests a second block that
// overlaps the first and goes on as a long run; a stop with twelve more digits after it in a block
// of sixteen; and runs of every length from none to 40 digits, alone, after the prefix, and ended
// by a separator in the text's last unit.
std::vector<std::string> TextsToRead() {
  std::vector<std::string> texts = {"0123456789abcdef0123456789ABCDE", "0x1g123456789abc"};
  constexpr std::string_view Digits = "0123456789abcdefABCDEF";
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string run;
    for (std::size_t position = 0; position < length; ++position) {
      run += Digits[(position + length) % Digits.size()];
    }
    texts.insert(texts.end(), {run, "0x" + run, run + ","});
  }
  return texts;
}

std::string Describe(const Read& read) {
  return "value " + std::to_string(read.value) + ", overflow " + std::to_string(read.overflow) +
         ", digits " + std::to_string(read.digits) + ", end " + std::to_string(read.end);
}

std::string FormName(const testing::TestParamInfo<Form>& info) {
  return info.param.name;
}

class PageEdge : public testing::TestWithParam<Form> {};

TEST_P(PageEdge, ReadsNoUnitOutsideTheText) {
  if (!CanGuardPages) {
    GTEST_SKIP() << "this system has no way known to the test to make a page inaccessible";
  }
  const GuardedPage page;
  ASSERT_NE(page.Start(), nullptr) << "the guarded pages could not be made";
  const Form& form = GetParam();
  int mismatches = 0;
  for (const std::string& text : TextsToRead()) {
    const Read expected = form.is64 ? hexconv_reference::ReadHex64(text.data(), text.size())
                                    : Widened(hexconv_reference::ReadHex(text.data(), text.size()));
    for (const Edge edge : {Edge::End, Edge::Start}) {
      const Read read = form.read(page, text, edge);
      if (Describe(read) != Describe(expected)) {
        ADD_FAILURE() << form.name << " read \"" << text << "\", " << edge << ", as "
                      << Describe(read) << ", expected " << Describe(expected);
        if (++mismatches == 10) {
          return;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, PageEdge, testing::ValuesIn(MakeForms()), FormName);

// ParseHexNumber reads to the terminator, and no further, when its text's terminator is the page's
// last unit.
TEST(PageEdgeTerminated, ParseHexNumberReadsNoUnitPastTheTerminator) {
  if (!CanGuardPages) {
    GTEST_SKIP() << "this system has no way known to the test to make a page inaccessible";
  }
  const GuardedPage page;
  ASSERT_NE(page.Start(), nullptr) << "the guarded pages could not be made";
  for (const std::string_view text : {"", "7", "0x1f", "0123456789abcdef0123456789ABCDEF"}) {
    const std::string terminated = std::string(text) + '\0';
    const wchar_t* const units = PutOnPage<wchar_t>(page, terminated, Edge::End);
    EXPECT_EQ(ParseHexNumber(units), hexconv_reference::ReadHex(text.data(), text.size()).value)
        << text;
  }
}

}  // namespace
