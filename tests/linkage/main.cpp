// Reads a run of 60 digits, which fills several blocks and so takes the reader's long run, through
// the unit built for the baseline target alone, and prints its value: 4660, or a crash where the
// call reached code built for a wider target than the machine has.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

std::int64_t ReadInBaselineUnit(const char* text, std::size_t length);

int main() {
  const std::string text = std::string(56, '0') + "1234";
  std::printf("%lld\n", static_cast<long long>(ReadInBaselineUnit(text.data(), text.size())));
  return 0;
}
