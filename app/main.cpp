#include <cstdint>
#include <cstdio>
#include <cwchar>

#include <hexconv/parse_hex_number.h>

// Converts the built-in samples and prints one line for each. Every line is attempted even after a
// failed write, but a failure is reported on standard error and in the exit status.
int main(int, char**, char**) {
  const wchar_t* const samples[] = {L"0xFFFF", L"0xabcd", L"ffff", L"ABCD"};

  // The output goes through a buffer of its own and is written when flushed below, whatever
  // buffering the environment chose (stdbuf -o0, say). An unbuffered wide stream that fails a write
  // is not safe to write again: glibc then overruns the stream's one-unit buffer and crashes at
  // exit.
  std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);

  bool outputFailed = false;
  for (const wchar_t* sample : samples) {
    const std::int32_t value = ParseHexNumber(sample);
    if (std::wprintf(L"Hex String: %ls is int: %d\n\r", sample, static_cast<int>(value)) < 0) {
      outputFailed = true;
    }
  }
  // Some C runtimes (Windows' among them) report a failed write to a device only through the
  // stream's error indicator, with every call before it claiming success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    outputFailed = true;
  }

  if (outputFailed) {
    std::fputs("hex_sample_run: standard output could not be written\n", stderr);
    return 1;
  }
  return 0;
}
