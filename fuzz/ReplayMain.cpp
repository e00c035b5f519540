// Feeds files to a fuzz target's entry point without a fuzzer, so that the normal test
// suite replays every input that ever crashed a target. Arguments are files or folders
// (every file in a folder, in name order); a missing folder is skipped.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

std::vector<std::filesystem::path> InputsIn(const std::filesystem::path& Path) {
  std::vector<std::filesystem::path> inputs;
  if (std::filesystem::is_regular_file(Path)) inputs.push_back(Path);
  if (std::filesystem::is_directory(Path))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

void Replay(const std::filesystem::path& Input) {
  std::ifstream file(Input, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::fprintf(stderr, "replaying %s\n", Input.c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
  std::size_t replayed = 0;
  for (int i = 1; i < argc; ++i)
    for (const std::filesystem::path& input : InputsIn(argv[i])) {
      Replay(input);
      ++replayed;
    }
  std::fprintf(stderr, "%zu input(s) replayed\n", replayed);
  return 0;
}
