// Writes the benchmark's picture as a binary PPM, to the file named as the argument or to standard output.
#include <cstdio>
#include <vector>

#include "bench/output/checker_picture.h"

int main(int argc, char** argv) {
    const std::vector<std::uint8_t> rgb = chromavo::CheckerPicture();
    std::FILE* out = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
    if (out == nullptr)
        return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", chromavo::kCheckerWidth, chromavo::kCheckerHeight);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
    const bool closed = out == stdout ? std::fflush(out) == 0 : std::fclose(out) == 0;
    return written && closed ? 0 : 1;
}
