// importPalette of a swatch exchange file, then the set written as one and read again.
#include <cstddef>
#include <cstdint>

#include "fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return chromavo::fuzz::RunOrAbort(chromavo::fuzz::CheckAseImport, data, size);
}
