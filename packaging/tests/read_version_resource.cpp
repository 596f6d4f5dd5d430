// Reads a Windows binary's version resource back through the Windows API, as Explorer's properties
// dialog does, and checks it:
//
//   read_version_resource FILE MAJOR.MINOR.PATCH KEY=VALUE...
//
// FILE's fixed file and product versions must be MAJOR.MINOR.PATCH.0, and each KEY of its US
// English, Unicode string table must hold VALUE. Prints what differs and exits 1 when anything
// does.
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The arguments are ASCII, so widening is unit by unit.
std::wstring Widen(const char* text) {
  std::wstring wide;
  for (const char* at = text; *at != '\0'; ++at) {
    wide += static_cast<wchar_t>(static_cast<unsigned char>(*at));
  }
  return wide;
}

std::string VersionText(DWORD high, DWORD low) {
  return std::to_string(HIWORD(high)) + "." + std::to_string(LOWORD(high)) + "." +
         std::to_string(HIWORD(low)) + "." + std::to_string(LOWORD(low));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: read_version_resource FILE MAJOR.MINOR.PATCH KEY=VALUE...\n", stderr);
    return 2;
  }
  const std::wstring file = Widen(argv[1]);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  std::vector<unsigned char> block(size);
  if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, block.data())) {
    std::printf("%s has no version resource (error %lu)\n", argv[1], GetLastError());
    return 1;
  }

  int failures = 0;
  void* found = nullptr;
  UINT length = 0;
  const std::string expectedVersion = std::string(argv[2]) + ".0";
  if (!VerQueryValueW(block.data(), L"\\", &found, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    std::puts("no fixed file information");
    ++failures;
  } else {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(found);
    const std::string fileVersion = VersionText(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    const std::string productVersion =
        VersionText(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    if (fileVersion != expectedVersion || productVersion != expectedVersion) {
      std::printf("file version %s, product version %s, expected %s\n", fileVersion.c_str(),
                  productVersion.c_str(), expectedVersion.c_str());
      ++failures;
    }
  }

  for (int index = 3; index < argc; ++index) {
    const char* separator = std::strchr(argv[index], '=');
    if (separator == nullptr) {
      std::printf("not KEY=VALUE: %s\n", argv[index]);
      return 2;
    }
    const std::string key(argv[index], static_cast<std::size_t>(separator - argv[index]));
    const std::wstring path = L"\\StringFileInfo\\040904B0\\" + Widen(key.c_str());
    const std::wstring expected = Widen(separator + 1);
    std::wstring actual;
    if (VerQueryValueW(block.data(), path.c_str(), &found, &length) && length > 0) {
      actual.assign(static_cast<const wchar_t*>(found), length - 1);
    }
    if (actual != expected) {
      std::printf("%s: \"%ls\", expected \"%s\"\n", key.c_str(), actual.c_str(), separator + 1);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
