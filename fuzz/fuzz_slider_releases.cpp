// Slider releases of the main window, each settled to its web code.
#include <cstddef>
#include <cstdint>

#include "fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return chromavo::fuzz::RunOrAbort(chromavo::fuzz::CheckSliderReleases, data, size);
}
