// Reads the EXAMPLES tables of each function's manual page (links to another page aside) and checks
// every row against the library, telling a table by its number of columns: `text` and what it
// returns, against ParseHexNumber; `text, length`, the digits, the end, the value and the overflow,
// against ParseHexNumberEx; `text, length`, the value and the overflow, against ParseHexNumber64Ex,
// which must also read the digits and stop at the end that ParseHexNumberEx does; `text, length`,
// the separator, the values and the end, against ParseHexListEx, given room for sixteen values.
// Exits 1, naming the page and the row, when a row says anything the library does not give, or a
// page has no rows.
//
//   check_man_examples PAGE...
#include <hexconv/parse_hex_number.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The cells of a table row, split at its tabs, with roff's \- read as a minus.
std::vector<std::string> CellsOf(const std::string& row) {
  std::vector<std::string> cells(1);
  for (std::size_t at = 0; at < row.size(); ++at) {
    if (row[at] == '\t') {
      cells.emplace_back();
    } else if (row.compare(at, 2, "\\-") == 0) {
      cells.back() += '-';
      ++at;
    } else {
      cells.back() += row[at];
    }
  }
  return cells;
}

// Whether the page is only a link to another (".so man3/<page>"), whose rows are checked there.
bool IsLink(const char* page) {
  std::ifstream in(page);
  std::string first;
  std::getline(in, first);
  return first.rfind(".so ", 0) == 0;
}

// The rows of the tables under ".SH EXAMPLES", without their format lines and heading rows.
std::vector<std::string> ExampleRows(const char* page) {
  std::ifstream in(page);
  std::vector<std::string> rows;
  bool inExamples = false;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(".SH ", 0) == 0) {
      inExamples = line == ".SH EXAMPLES";
    } else if (inExamples && line == ".TS") {
      inTable = true;
    } else if (line == ".TE") {
      inTable = false;
    } else if (inTable && line.find('\t') != std::string::npos && line.find("\\fI") == 0) {
      continue;
    } else if (inTable && line.find('\t') != std::string::npos) {
      rows.push_back(line);
    }
  }
  return rows;
}

// L"text" as a wide string, and the length after it (", 4"), or the text's own length.
bool ReadText(const std::string& cell, std::wstring& text, std::size_t& length) {
  const std::size_t close = cell.rfind('"');
  if (cell.rfind("L\"", 0) != 0 || close < 2) {
    return false;
  }
  text.assign(cell.begin() + 2, cell.begin() + static_cast<std::ptrdiff_t>(close));
  const std::string rest = cell.substr(close + 1);
  length = rest.rfind(", ", 0) == 0 ? std::stoul(rest.substr(2)) : text.size();
  return true;
}

std::string TrueOrFalse(bool set) {
  return set ? "true" : "false";
}

// A list's row: L'c', the separator; the values, a space between two; the end.
bool ListRowHolds(const std::wstring& text, std::size_t length,
                  const std::vector<std::string>& cells) {
  if (cells[1].size() != 4 || cells[1].rfind("L'", 0) != 0 || cells[1].back() != '\'') {
    return false;
  }
  std::int32_t values[16] = {};
  const HexListResult read =
      ParseHexListEx(text.data(), length, static_cast<wchar_t>(cells[1][2]), values, 16);
  std::string listed;
  for (std::size_t index = 0; index < read.count; ++index) {
    listed += (index == 0 ? "" : " ") + std::to_string(values[index]);
  }
  return listed == cells[2] && std::to_string(read.end) == cells[3];
}

bool RowHolds(const std::vector<std::string>& cells) {
  std::wstring text;
  std::size_t length = 0;
  if (!ReadText(cells[0], text, length)) {
    return false;
  }
  if (cells.size() == 2) {
    return std::to_string(ParseHexNumber(text.c_str())) == cells[1];
  }
  if (cells.size() == 4) {
    return ListRowHolds(text, length, cells);
  }
  const HexParseResult read = ParseHexNumberEx(text.data(), length);
  if (cells.size() == 5) {
    return std::to_string(read.digits) == cells[1] && std::to_string(read.end) == cells[2] &&
           std::to_string(read.value) == cells[3] && TrueOrFalse(read.overflow) == cells[4];
  }
  const HexParseResult64 read64 = ParseHexNumber64Ex(text.data(), length);
  return cells.size() == 3 && std::to_string(read64.value) == cells[1] &&
         TrueOrFalse(read64.overflow) == cells[2] && read64.digits == read.digits &&
         read64.end == read.end;
}

}  // namespace

int main(int argc, char** argv) {
  int failures = 0;
  for (int page = 1; page < argc; ++page) {
    if (IsLink(argv[page])) {
      continue;
    }
    const std::vector<std::string> rows = ExampleRows(argv[page]);
    if (rows.empty()) {
      std::printf("%s: no EXAMPLES table\n", argv[page]);
      ++failures;
    }
    for (const std::string& row : rows) {
      if (!RowHolds(CellsOf(row))) {
        std::printf("%s: the library does not give the row \"%s\"\n", argv[page], row.c_str());
        ++failures;
      }
    }
    std::printf("%s: %zu rows\n", argv[page], rows.size());
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
