// The settings file's path line, read and looked for again.
#include <cstddef>
#include <cstdint>

#include "fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return chromavo::fuzz::RunOrAbort(chromavo::fuzz::CheckSettingsPath, data, size);
}
