// Chromavo-cli's command line, its arguments separated by NUL bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return chromavo::fuzz::RunOrAbort(chromavo::fuzz::CheckCliArguments, data, size);
}
