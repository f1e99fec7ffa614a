// The capture's BMP and its JPEG for a picture of the checker window's size; cjpeg_reference.sh times cjpeg
// on the same pixels.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/output/checker_picture.h"
#include "output/jpeg_writer.h"

namespace chromavo {
namespace {

void BM_MakeBmpImage(benchmark::State& state) {
    const std::vector<std::uint8_t> rgb = CheckerPicture();
    for (auto _ : state) {
        // A stride of 3 × width matches CheckerPicture's unpadded rows.
        BmpImage image = makeBmpImage(rgb.data(), kCheckerWidth, kCheckerHeight, 3 * kCheckerWidth);
        benchmark::DoNotOptimize(image.bytes.data());
    }
    // Throughput counts the RGB input, 1,448,568 bytes an iteration, not the BMP's size.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rgb.size()));
}
BENCHMARK(BM_MakeBmpImage);

void BM_EncodeJpeg(benchmark::State& state) {
    const std::vector<std::uint8_t> rgb = CheckerPicture();
    // The picture and its BMP are built once, outside the loop, so only encodeJpeg is timed.
    const BmpImage image = makeBmpImage(rgb.data(), kCheckerWidth, kCheckerHeight, 3 * kCheckerWidth);
    std::size_t jpegBytes = 0;
    for (auto _ : state) {
        std::optional<std::string> jpeg = encodeJpeg(image);
        if (!jpeg) {
            // A failed encode ends the run and marks the benchmark as errored rather than timing
            // failures.
            state.SkipWithError("encoding failed");
            break;
        }
        jpegBytes = jpeg->size();
        benchmark::DoNotOptimize(jpeg->data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(rgb.size()));
    // Reports the size of the last JPEG encoded.
    state.counters["jpeg_bytes"] = static_cast<double>(jpegBytes);
}
BENCHMARK(BM_EncodeJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace chromavo
