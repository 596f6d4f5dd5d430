#include <cstdint>
#include <cstdio>
#include <cwchar>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <hexconv/parse_hex_number.h>

namespace {

// Whether `stream` goes to a terminal (a console on Windows).
bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
  return _isatty(_fileno(stream)) != 0;
#else
  return isatty(fileno(stream)) != 0;
#endif
}

}  // namespace

// Converts the built-in samples and prints one line for each. On a terminal each line is shown
// before the next sample is converted; elsewhere they are written as the stream sees fit and at the
// latest at the end. Every line is attempted even after a failed write, but a failure is reported
// on standard error and in the exit status.
int main() {
  const wchar_t* const samples[] = {L"0xFFFF", L"0xabcd", L"ffff", L"ABCD"};

  // Standard output is made fully buffered, with a buffer of the program's own, whatever buffering
  // the environment chose (stdbuf -o0, say). An unbuffered wide stream that fails a write is not
  // safe to write again: glibc then overruns the stream's one-unit buffer and crashes at exit. The
  // buffer does not gather the lines into one write: glibc's wide stream passes its bytes on 16 at
  // a time (nine writes for the four lines), and other C libraries choose their own sizes. The
  // buffer is static because the stream uses it until the program ends.
  static char outputBuffer[BUFSIZ];
  const bool toTerminal = IsTerminal(stdout);
  // Results are not examined here: a failed write of any line shows in the stream's error
  // indicator, which is read once at the end.
  (void)std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);

  for (const wchar_t* sample : samples) {
    const std::int32_t value = ParseHexNumber(sample);
    (void)std::wprintf(L"Hex String: %ls is int: %d\n\r", sample, static_cast<int>(value));
    if (toTerminal) {
      (void)std::fflush(stdout);
    }
  }

  // A failed write, from a line or from this last flush, sets the stream's error indicator; some C
  // runtimes (Windows' among them) report a failed write to a device only there.
  (void)std::fflush(stdout);
  if (std::ferror(stdout) != 0) {
    (void)std::fputs("hex_sample_run: standard output could not be written\n", stderr);
    return 1;
  }
  return 0;
}
