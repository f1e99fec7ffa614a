#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/invariants.h"

namespace chromavo::fuzz {

// Names the harness in test output instead of dumping the struct's bytes.
void PrintTo(const Harness& harness, std::ostream* out) {
    *out << harness.name;
}

namespace {

namespace fs = std::filesystem;

// A harness's seeds and the inputs its runs found, in a stable order.
std::vector<fs::path> Inputs(const std::string& harness) {
    std::vector<fs::path> files;
    for (const char* folder : {"corpus", "regressions"}) {
        const fs::path dir = fs::path(CHROMAVO_FUZZ_INPUTS) / folder / harness;
        if (!fs::is_directory(dir))
            continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class FuzzInputs : public ::testing::TestWithParam<Harness> {};

TEST_P(FuzzInputs, KeepEveryInvariant) {
    const Harness& harness = GetParam();
    const std::vector<fs::path> files = Inputs(harness.name);
    // Every harness has seeds; none found means the folders moved.
    ASSERT_FALSE(files.empty()) << CHROMAVO_FUZZ_INPUTS;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(harness.check(ReadBytes(file)), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzInputs, ::testing::ValuesIn(kHarnesses),
                         [](const ::testing::TestParamInfo<Harness>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace chromavo::fuzz
