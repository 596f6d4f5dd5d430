// Replays fuzz inputs through the fuzz target's checks without libFuzzer, so that every build and
// platform runs them as a test:
//
//   replay_corpus FILE...
//
// Aborts on the first input that fails a check, as the fuzzer would; exits 2 when a file cannot
// be read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    std::FILE* file = std::fopen(argv[index], "rb");
    if (file == nullptr) {
      (void)std::fprintf(stderr, "replay_corpus: cannot open %s\n", argv[index]);
      return 2;
    }
    std::vector<std::uint8_t> input;
    int byte = 0;
    while ((byte = std::fgetc(file)) != EOF) {
      input.push_back(static_cast<std::uint8_t>(byte));
    }
    (void)std::fclose(file);
    (void)LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  (void)std::printf("replayed %d inputs\n", argc - 1);
  return 0;
}
