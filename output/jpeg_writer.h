#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chromavo {

// Both headers of a BMP image; the pixel rows follow at once.
inline constexpr int kBmpHeaderBytes = 54;

// A captured window as a 24-bit bottom-up BMP image in memory: a 14-byte file header, a 40-byte info header,
// then the rows from the bottom up, each in blue-green-red order and padded to a multiple of four bytes.
struct BmpImage {
    std::vector<std::uint8_t> bytes;

    int width() const;                // from the info header; 0 when the headers are missing
    int height() const;               // as stored, positive for bottom-up rows
    static int strideFor(int width);  // 3 x width rounded up to a multiple of 4
};

// Makes the BMP image of `width` x `height` pixels from rows given top row first, 3 bytes (R, G, B) a pixel,
// `rowBytes` bytes apart. An empty image when a size is not positive, `rowBytes` is below 3 x `width` or the
// file would not fit its 32-bit size field.
BmpImage makeBmpImage(const std::uint8_t* rgbTopDown, int width, int height, int rowBytes);

// The same from rows of 4 bytes a pixel in blue, green, red, unused order (a 32-bit RGB picture in memory on
// a little-endian machine).
BmpImage makeBmpImageFromBgrx(const std::uint8_t* bgrxTopDown, int width, int height, int rowBytes);

// JPEG of the image: three YCbCr components, each sampled 1 x 1, quality 95, a JFIF header with density in
// dots per inch, 72 x 72, the image upright (first row = top of the window). Nothing when the headers are not
// those makeBmpImage writes (24 bits, no compression, rows at 54, positive sizes up to 65500), the buffer is
// shorter than its rows, or encoding fails.
std::optional<std::string> encodeJpeg(const BmpImage& image);

// The same JPEG straight from a picture in memory: rows top row first, `rowBytes` apart, 4 bytes a pixel in
// blue, green, red, unused order (a 32-bit RGB picture on a little-endian machine). libjpeg-turbo reads the
// rows as they are, so nothing is copied. Nothing for sizes a JPEG cannot hold.
std::optional<std::string> encodeJpegBgrx(const std::uint8_t* bgrxTopDown, int width, int height,
                                          int rowBytes);

}  // namespace chromavo
