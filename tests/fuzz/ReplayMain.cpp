// Stands in for libFuzzer where the fuzzers are built as tests: gives each file in the folders named on the command
// line to the fuzzer once. Each input lies in a block of its own exact size, so that a sanitizer sees a read beyond it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> ReadInput(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int arg = 1; arg < argc; ++arg) {
        for (const fs::directory_entry& entry : fs::directory_iterator(argv[arg])) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
    }
    std::ranges::sort(inputs);
    if (inputs.empty()) {
        std::fprintf(stderr, "No inputs to replay\n");
        return 1;
    }

    for (const fs::path& input : inputs) {
        std::fprintf(stderr, "%s\n", input.filename().c_str());
        const std::vector<std::uint8_t> bytes = ReadInput(input);
        const auto block = std::make_unique<std::uint8_t[]>(bytes.size());
        std::ranges::copy(bytes, block.get());
        LLVMFuzzerTestOneInput(block.get(), bytes.size());
    }
    std::fprintf(stderr, "Replayed %zu inputs\n", inputs.size());
    return 0;
}
