/*
 * Google Benchmark timings of the colour conversions, the complements and web-code formatting. A
 * fixed set of 1024 RGB inputs is built once from a seeded generator. Each inverse conversion is
 * timed over the forward conversion of those same inputs, so both directions see matching values.
 * Every benchmark feeds one input per iteration, cycling through the set, and reports items per
 * second.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "colour/complements.h"
#include "colour/conversions.h"

namespace chromavo {
namespace {

// A power of two, so the index wraps with a mask.
constexpr std::size_t kInputCount = 1024;

// Whole and fractional channels, greys, primaries and near-greys, so every branch is taken.
std::vector<ColorTriple> MakeRgbInputs() {
    // The fixed seed makes the inputs, and so the timings, repeatable from run to run.
    std::mt19937 engine(20240601);
    std::uniform_real_distribution<double> channel(0, 255);
    std::uniform_int_distribution<int> whole(0, 255);
    std::vector<ColorTriple> inputs;
    inputs.reserve(kInputCount);
    // Cycles through four kinds of input by i modulo 4 until 1024 are made, which gives 256 of
    // each kind.
    for (std::size_t i = 0; inputs.size() < kInputCount; ++i) {
        switch (i % 4) {
            case 0:
                inputs.push_back({channel(engine), channel(engine), channel(engine)});
                break;
            case 1:
                inputs.push_back({double(whole(engine)), double(whole(engine)), double(whole(engine))});
                break;
            case 2: {
                const double grey = whole(engine);
                // Here i mod 8 is 2 or 6, so blue exceeds the grey by 0.002 or 0.006.
                inputs.push_back({grey, grey, grey + 0.001 * (i % 8)});
                break;
            }
            default: {
                const double v = channel(engine);
                // Bits 3 to 5 of i set the channels: red is v or 0, green is v or 255, and blue is
                // 0 or v.
                inputs.push_back({(i & 8) ? v : 0.0, (i & 16) ? v : 255.0, (i & 32) ? 0.0 : v});
                break;
            }
        }
    }
    return inputs;
}

const std::vector<ColorTriple>& RgbInputs() {
    // Built on first use, so the cost of generating the inputs stays outside the timed loops.
    static const std::vector<ColorTriple> inputs = MakeRgbInputs();
    return inputs;
}

template <typename Convert>
std::vector<ColorTriple> ConvertAll(Convert convert) {
    std::vector<ColorTriple> out;
    out.reserve(kInputCount);
    for (const ColorTriple& rgb : RgbInputs())
        out.push_back(convert(rgb));
    return out;
}

// One call per iteration, so the time per iteration is the time per call.
template <typename Call>
void RunOverInputs(benchmark::State& state, const std::vector<ColorTriple>& inputs, Call call) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(inputs[i]));
        // Masking with 1023 wraps the index back to 0 after the last input.
        i = (i + 1) & (kInputCount - 1);
    }
    // Items processed equals iterations, so the reported rate is calls per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_RgbToHsb(benchmark::State& state) {
    IntTriple ints;
    RunOverInputs(state, RgbInputs(), [&](const ColorTriple& rgb) {
        const ColorTriple hsb = RgbToHsb(rgb, &ints);
        // The integer outputs are kept live too, so their computation cannot be optimised away.
        benchmark::DoNotOptimize(ints);
        return hsb;
    });
}
BENCHMARK(BM_RgbToHsb);

void BM_HsbToRgb(benchmark::State& state) {
    // Static, so the forward conversion runs only once however often the benchmark function is
    // called.
    static const auto inputs = ConvertAll([](const ColorTriple& rgb) { return RgbToHsb(rgb); });
    RunOverInputs(state, inputs, [](const ColorTriple& hsb) { return HsbToRgb(hsb); });
}
BENCHMARK(BM_HsbToRgb);

void BM_RgbToYuv(benchmark::State& state) {
    IntTriple ints;
    RunOverInputs(state, RgbInputs(), [&](const ColorTriple& rgb) {
        const ColorTriple yuv = RgbToYuv(rgb, &ints);
        benchmark::DoNotOptimize(ints);
        return yuv;
    });
}
BENCHMARK(BM_RgbToYuv);

void BM_YuvToRgb(benchmark::State& state) {
    static const auto inputs = ConvertAll([](const ColorTriple& rgb) { return RgbToYuv(rgb); });
    RunOverInputs(state, inputs, [](const ColorTriple& yuv) { return YuvToRgb(yuv); });
}
BENCHMARK(BM_YuvToRgb);

void BM_RgbToLab(benchmark::State& state) {
    IntTriple ints;
    RunOverInputs(state, RgbInputs(), [&](const ColorTriple& rgb) {
        const ColorTriple lab = RgbToLab(rgb, kDefaultWhitePoint, &ints);
        benchmark::DoNotOptimize(ints);
        return lab;
    });
}
BENCHMARK(BM_RgbToLab);

void BM_LabToRgb(benchmark::State& state) {
    static const auto inputs =
        ConvertAll([](const ColorTriple& rgb) { return RgbToLab(rgb, kDefaultWhitePoint); });
    RunOverInputs(state, inputs, [](const ColorTriple& lab) { return LabToRgb(lab, kDefaultWhitePoint); });
}
BENCHMARK(BM_LabToRgb);

void BM_MakeComplements(benchmark::State& state) {
    RunOverInputs(state, RgbInputs(), [](const ColorTriple& rgb) { return MakeComplements(rgb); });
}
BENCHMARK(BM_MakeComplements);

void BM_FormatWebCode(benchmark::State& state) {
    RunOverInputs(state, RgbInputs(), [](const ColorTriple& rgb) { return FormatWebCode(rgb); });
}
BENCHMARK(BM_FormatWebCode);

}  // namespace
}  // namespace chromavo
