// The colour-set file against plain stdio moving the same bytes, so the cost of formatting and scanning
// shows.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "colour/conversions.h"
#include "document/color_set_file.h"
#include "document/file_io.h"

namespace chromavo {
namespace {

// A full colour set: 100 pages, every text 254 bytes of kanji (some with '\' second bytes) and ASCII.
ColorSet FullSet() {
    const std::string pieces[] = {"\x95\x5C", "\x83\x5C", "\x90\x46", "a", " ", "\\"};
    auto text = [&](std::size_t seed) {
        std::string s;
        for (std::size_t i = 0; s.size() < kMaxTextBytes + 2; ++i)
            s += pieces[(seed + i * 5) % 6];
        return cutText(s);
    };
    ColorSet set;
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        set.setColors[i] = {25.5 * static_cast<double>(i), 128.125,
                            255 - 12.3456789 * static_cast<double>(i)};
        set.setColorHue[i] = RgbToHsb(set.setColors[i]).x;
    }
    set.setAuthor = text(1);
    set.setTitle = text(2);
    set.pageCount = kMaxPages;
    for (std::size_t p = 0; p < kMaxPages; ++p) {
        SchemePage& page = set.pages[p];
        page.pageAuthor = text(p);
        page.pageTitle = text(p + 1);
        for (std::size_t s = 0; s < kSlotCount; ++s) {
            page.slotColor[s] = static_cast<int>((p + s) % 11);
            page.fineAdjust[s] = {static_cast<double>(p) - 49.5, -12.25 * static_cast<double>(s), 0.0000001};
        }
    }
    return set;
}

const ColorSet& Set() {
    static const ColorSet set = FullSet();
    return set;
}

const std::string& Bytes() {
    static const std::string bytes = writeColorSetBytes(Set());
    return bytes;
}

// One file in the temporary folder for the whole run, removed at exit.
struct TempFile {
    std::string path =
        (std::filesystem::temp_directory_path() / ("chromavo_bench_" + std::to_string(getpid()) + ".txt"))
            .string();
    ~TempFile() { std::remove(path.c_str()); }
};

const std::string& FilePath() {
    static const TempFile file;
    return file.path;
}

bool WriteFile(const std::string& bytes) {
    std::FILE* f = std::fopen(FilePath().c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

// Plain stdio at its best: the size from the open file, then one read into a string of that size.
std::string ReadFile() {
    std::string bytes;
    std::FILE* f = std::fopen(FilePath().c_str(), "rb");
    if (!f)
        return bytes;
    struct stat status {};
    if (fstat(fileno(f), &status) == 0) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    }
    std::fclose(f);
    return bytes;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Bytes().size()));
}

void BM_WriteBytes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(writeColorSetBytes(Set()));
    SetBytes(state);
}
BENCHMARK(BM_WriteBytes);

void BM_ReadBytes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(readColorSetBytes(Bytes()));
    SetBytes(state);
}
BENCHMARK(BM_ReadBytes);

void BM_WriteFile(benchmark::State& state) {
    for (auto _ : state) {
        if (!WriteFile(writeColorSetBytes(Set())))
            state.SkipWithError("cannot write the temporary file");
    }
    SetBytes(state);
}
BENCHMARK(BM_WriteFile);

void BM_StdioWriteFile(benchmark::State& state) {
    for (auto _ : state) {
        if (!WriteFile(Bytes()))
            state.SkipWithError("cannot write the temporary file");
    }
    SetBytes(state);
}
BENCHMARK(BM_StdioWriteFile);

// What loading a set costs: the bounded reader of every file the program reads, then the parse.
void BM_ReadFile(benchmark::State& state) {
    WriteFile(Bytes());
    for (auto _ : state) {
        const ColorSetReadResult read = readColorSetBytes(readFileBounded(FilePath()).bytes);
        if (read.colorSet.pageCount != kMaxPages)
            state.SkipWithError("the file did not read back");
        benchmark::DoNotOptimize(read);
    }
    SetBytes(state);
}
BENCHMARK(BM_ReadFile);

void BM_StdioReadFile(benchmark::State& state) {
    WriteFile(Bytes());
    for (auto _ : state) {
        const std::string bytes = ReadFile();
        if (bytes.size() != Bytes().size())
            state.SkipWithError("the file did not read back");
        benchmark::DoNotOptimize(bytes);
    }
    SetBytes(state);
}
BENCHMARK(BM_StdioReadFile);

}  // namespace
}  // namespace chromavo
