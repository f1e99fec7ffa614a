/*
 * Turns pixel rows into a 24-bit bottom-up BMP image in memory, and encodes either such an image
 * or a 32-bit picture in memory to JPEG with libjpeg-turbo. The two BMP builders share emptyBmp,
 * which checks the sizes and writes the headers; each builder then copies the rows in, flipping
 * them to bottom row first. encodeJpeg accepts only the header layout emptyBmp writes, and
 * encodeJpegBgrx checks only the sizes. Both then go through encodeRows into compress, which
 * points libjpeg at the caller's rows and writes to a memory buffer. All encoder state sits in one
 * Compression record, so that the setjmp error path in compress can free the buffer and tear the
 * encoder down.
 */
#include "output/jpeg_writer.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include <jpeglib.h>

namespace chromavo {

namespace {

// Byte offsets of the header fields. The file header starts at 0 and the info header at 14, so the
// width at 18 lies 4 bytes into the info header.
constexpr int kFileTypeOffset = 0;
constexpr int kFileSizeOffset = 2;
constexpr int kRowsOffsetOffset = 10;
constexpr int kInfoSizeOffset = 14;
constexpr int kWidthOffset = 18;
constexpr int kHeightOffset = 22;
constexpr int kPlanesOffset = 26;
constexpr int kBitsOffset = 28;
constexpr int kCompressionOffset = 30;
constexpr int kInfoHeaderBytes = 40;
constexpr int kMaxJpegSide = 65500;  // the largest side a JPEG frame header allows in libjpeg
constexpr int kQuality = 95;
// JFIF density unit code 1 means the densities are dots per inch.
constexpr int kDotsPerInch = 1;
constexpr int kDensity = 72;

// Callers must keep offset + 3 inside the vector; width() and height() first check for the full 54
// header bytes.
std::uint32_t readLe32(const std::vector<std::uint8_t>& bytes, int offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::uint16_t readLe16(const std::vector<std::uint8_t>& bytes, int offset) {
    // Both bytes are promoted to int before the shift, so the high byte keeps its bits until the
    // final cast.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

void writeLe32(std::vector<std::uint8_t>& bytes, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void writeLe16(std::vector<std::uint8_t>& bytes, int offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// The row size 3 x width is rounded up to a multiple of 4, computed in 64 bits so large widths
// cannot overflow. For example, width 5 gives (15 + 3) / 4 * 4 = 16.
std::int64_t Stride64(std::int64_t width) {
    return (3 * width + 3) / 4 * 4;
}

struct ErrorTrap {
    jpeg_error_mgr manager;  // first, so that the library's error pointer is also the trap's
    std::jmp_buf jump;
};

// Installed as error_exit, so a libjpeg error never returns into the library. It jumps back to the
// setjmp in compress with the value 1, finding the jump buffer through the manager that is the
// trap's first member.
[[noreturn]] void JumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);
}

// Warnings would go to stderr; a picture either comes out or it does not.
void ignoreMessage(j_common_ptr) {}

// Everything the encoder changes lives here, outside the frame that calls setjmp, so that nothing of it is
// lost to a long jump and no object with a destructor is skipped.
struct Compression {
    jpeg_compress_struct cinfo;
    ErrorTrap trap;
    const std::uint8_t* rows;  // blue-green-red, or blue-green-red-unused with four bytes a pixel
    int width;
    int height;
    // Bytes from the start of one row to the start of the next in rows.
    std::size_t stride;
    int pixelBytes;  // 3 or 4
    bool bottomUp;   // the rows lie bottom row first, as in a BMP image
    // Filled in by jpeg_mem_dest. Because the job starts zeroed, the library allocates the buffer
    // itself, and it is released with std::free.
    unsigned char* out;
    unsigned long outSize;
    // Stays false until jpeg_mem_dest has run, so the error path calls term_destination only when
    // a destination exists.
    bool destinationSet;
};

// in_color_space must be set before jpeg_set_defaults, which picks its defaults from it. Sampling
// 1 x 1 on every component replaces the defaults' chroma subsampling. TRUE limits the
// quality-scaled tables to baseline values.
void setUp(jpeg_compress_struct* cinfo, int width, int height, int pixelBytes) {
    cinfo->image_width = static_cast<JDIMENSION>(width);
    cinfo->image_height = static_cast<JDIMENSION>(height);
    cinfo->input_components = pixelBytes;
    // The rows go in as they lie in the picture: libjpeg-turbo reads blue-green-red (and an unused fourth
    // byte) itself.
    cinfo->in_color_space = pixelBytes == 4 ? JCS_EXT_BGRX : JCS_EXT_BGR;
    jpeg_set_defaults(cinfo);
    jpeg_set_colorspace(cinfo, JCS_YCbCr);
    jpeg_set_quality(cinfo, kQuality, TRUE);
    for (int c = 0; c < cinfo->num_components; ++c) {
        cinfo->comp_info[c].h_samp_factor = 1;
        cinfo->comp_info[c].v_samp_factor = 1;
    }
    cinfo->write_JFIF_header = TRUE;
    cinfo->density_unit = kDotsPerInch;
    cinfo->X_density = kDensity;
    cinfo->Y_density = kDensity;
}

// Plain C from here on: the error handler jumps back into this frame.
bool compress(Compression* job) {
    // err must be set before jpeg_create_compress, because errors during creation are already
    // reported through it.
    job->cinfo.err = jpeg_std_error(&job->trap.manager);
    job->trap.manager.error_exit = JumpOnError;
    job->trap.manager.output_message = ignoreMessage;
    // setjmp returns 0 on the first pass and 1 after JumpOnError. Everything the error path reads
    // lives in *job, not in locals of this frame.
    if (setjmp(job->trap.jump)) {
        // The memory destination hands out its latest buffer only when it terminates.
        if (job->destinationSet)
            job->cinfo.dest->term_destination(&job->cinfo);
        // Runs after term_destination has handed back the latest buffer. When nothing was
        // allocated, out is still null and freeing it does nothing.
        std::free(job->out);
        job->out = nullptr;
        job->outSize = 0;
        jpeg_destroy_compress(&job->cinfo);
        return false;
    }
    jpeg_create_compress(&job->cinfo);
    jpeg_mem_dest(&job->cinfo, &job->out, &job->outSize);
    job->destinationSet = true;
    setUp(&job->cinfo, job->width, job->height, job->pixelBytes);
    jpeg_start_compress(&job->cinfo, TRUE);
    // The top row goes in first, wherever it lies. libjpeg reads, never writes, the rows.
    constexpr int kBatch = 16;
    JSAMPROW scanlines[kBatch];
    // jpeg_write_scanlines may take fewer rows than offered, so each batch restarts from
    // next_scanline. For bottom-up rows with height 20, the first batch passes stored rows 19 down
    // to 4, and the second passes rows 3 down to 0.
    while (job->cinfo.next_scanline < job->cinfo.image_height) {
        const int first = static_cast<int>(job->cinfo.next_scanline);
        int count = 0;
        for (; count < kBatch && first + count < job->height; ++count) {
            const int row = job->bottomUp ? job->height - 1 - first - count : first + count;
            // JSAMPROW is not const, but the library only reads through these pointers.
            scanlines[count] = const_cast<JSAMPROW>(job->rows + static_cast<std::size_t>(row) * job->stride);
        }
        jpeg_write_scanlines(&job->cinfo, scanlines, static_cast<JDIMENSION>(count));
    }
    // Writes the end of the stream and terminates the destination, which sets out and outSize to
    // their final values.
    jpeg_finish_compress(&job->cinfo);
    jpeg_destroy_compress(&job->cinfo);
    return true;
}

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};

std::optional<std::string> encodeRows(const std::uint8_t* rows, int width, int height, std::size_t stride,
                                      int pixelBytes, bool bottomUp) {
    // Zero-initialising sets out to null, outSize to 0 and destinationSet to false, which compress
    // relies on.
    Compression job{};
    job.rows = rows;
    job.width = width;
    job.height = height;
    job.stride = stride;
    job.pixelBytes = pixelBytes;
    job.bottomUp = bottomUp;
    if (!compress(&job))
        return std::nullopt;
    // Frees the library's buffer on return, after the string has copied outSize bytes from it.
    const std::unique_ptr<unsigned char, FreeDeleter> owned(job.out);
    return std::string(reinterpret_cast<const char*>(job.out), job.outSize);
}

}  // namespace

// Read as signed 32 bits, so a stored value above INT32_MAX comes out negative; encodeJpeg rejects
// it.
int BmpImage::width() const {
    if (bytes.size() < static_cast<std::size_t>(kBmpHeaderBytes))
        return 0;
    return static_cast<std::int32_t>(readLe32(bytes, kWidthOffset));
}

int BmpImage::height() const {
    if (bytes.size() < static_cast<std::size_t>(kBmpHeaderBytes))
        return 0;
    return static_cast<std::int32_t>(readLe32(bytes, kHeightOffset));
}

// Clamped to INT_MAX for widths whose stride does not fit an int. For example, width 1 gives 4,
// and a width of 0 or less gives 0.
int BmpImage::strideFor(int width) {
    if (width <= 0)
        return 0;
    const std::int64_t stride = Stride64(width);
    return stride > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                    : static_cast<int>(stride);
}

namespace {

// The headers and room for the rows, or an empty image when the sizes cannot make one.
BmpImage emptyBmp(const std::uint8_t* source, int width, int height, std::int64_t rowBytes, int pixelBytes) {
    // The rowBytes check makes sure each source row holds width pixels of pixelBytes bytes. The
    // file size is computed in 64 bits; for example, 2 x 3 pixels give 54 + 8 x 3 = 78 bytes.
    // Fields left at zero include the compression field, which encodeJpeg requires to be 0.
    BmpImage image;
    if (source == nullptr || width <= 0 || height <= 0 ||
        rowBytes < pixelBytes * static_cast<std::int64_t>(width))
        return image;
    const std::int64_t stride = Stride64(width);
    const std::int64_t fileSize = kBmpHeaderBytes + stride * height;
    if (fileSize > std::numeric_limits<std::uint32_t>::max())
        return image;

    std::vector<std::uint8_t>& bytes = image.bytes;
    bytes.assign(static_cast<std::size_t>(fileSize), 0);
    bytes[kFileTypeOffset] = 'B';
    bytes[kFileTypeOffset + 1] = 'M';
    writeLe32(bytes, kFileSizeOffset, static_cast<std::uint32_t>(fileSize));
    writeLe32(bytes, kRowsOffsetOffset, kBmpHeaderBytes);
    writeLe32(bytes, kInfoSizeOffset, kInfoHeaderBytes);
    writeLe32(bytes, kWidthOffset, static_cast<std::uint32_t>(width));
    writeLe32(bytes, kHeightOffset, static_cast<std::uint32_t>(height));
    writeLe16(bytes, kPlanesOffset, 1);
    writeLe16(bytes, kBitsOffset, 24);
    return image;
}

}  // namespace

BmpImage makeBmpImage(const std::uint8_t* rgbTopDown, int width, int height, int rowBytes) {
    BmpImage image = emptyBmp(rgbTopDown, width, height, rowBytes, 3);
    if (image.bytes.empty())
        return image;
    const std::int64_t stride = Stride64(width);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* rgb = rgbTopDown + static_cast<std::ptrdiff_t>(y) * rowBytes;
        // Source row y lands at stored row height - 1 - y, which turns the top-down input into
        // bottom-up rows. The int64 stride keeps the offset product from overflowing.
        std::uint8_t* bgr = image.bytes.data() + kBmpHeaderBytes + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            // Red and blue trade places: the source is R, G, B and the BMP stores B, G, R.
            bgr[3 * x] = rgb[3 * x + 2];
            bgr[3 * x + 1] = rgb[3 * x + 1];
            bgr[3 * x + 2] = rgb[3 * x];
        }
    }
    return image;
}

BmpImage makeBmpImageFromBgrx(const std::uint8_t* bgrxTopDown, int width, int height, int rowBytes) {
    BmpImage image = emptyBmp(bgrxTopDown, width, height, rowBytes, 4);
    if (image.bytes.empty())
        return image;
    const std::int64_t stride = Stride64(width);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* bgrx = bgrxTopDown + static_cast<std::ptrdiff_t>(y) * rowBytes;
        std::uint8_t* bgr = image.bytes.data() + kBmpHeaderBytes + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            // The fourth byte is dropped. The padding at the end of each row stays zero from the
            // assign in emptyBmp.
            bgr[3 * x] = bgrx[4 * x];
            bgr[3 * x + 1] = bgrx[4 * x + 1];
            bgr[3 * x + 2] = bgrx[4 * x + 2];
        }
    }
    return image;
}

std::optional<std::string> encodeJpeg(const BmpImage& image) {
    const std::vector<std::uint8_t>& bytes = image.bytes;
    if (bytes.size() < static_cast<std::size_t>(kBmpHeaderBytes))
        return std::nullopt;
    const int width = image.width();
    const int height = image.height();
    // Only the exact layout written by emptyBmp is accepted: a 54-byte header, a 40-byte info
    // header, one plane, 24 bits and no compression.
    if (bytes[kFileTypeOffset] != 'B' || bytes[kFileTypeOffset + 1] != 'M' ||
        readLe32(bytes, kRowsOffsetOffset) != static_cast<std::uint32_t>(kBmpHeaderBytes) ||
        readLe32(bytes, kInfoSizeOffset) != static_cast<std::uint32_t>(kInfoHeaderBytes) ||
        readLe16(bytes, kPlanesOffset) != 1 || readLe16(bytes, kBitsOffset) != 24 ||
        readLe32(bytes, kCompressionOffset) != 0)
        return std::nullopt;
    if (width <= 0 || height <= 0 || width > kMaxJpegSide || height > kMaxJpegSide)
        return std::nullopt;
    const std::int64_t stride = Stride64(width);
    // Compared in 64 bits. A buffer longer than its rows is accepted, and the extra bytes are
    // never read.
    if (static_cast<std::int64_t>(bytes.size()) - kBmpHeaderBytes < stride * height)
        return std::nullopt;

    return encodeRows(bytes.data() + kBmpHeaderBytes, width, height, static_cast<std::size_t>(stride), 3,
                      true);
}

std::optional<std::string> encodeJpegBgrx(const std::uint8_t* bgrxTopDown, int width, int height,
                                          int rowBytes) {
    // Short-circuiting checks the width bound before 4 x width is computed, so the product always
    // fits in an int.
    if (bgrxTopDown == nullptr || width <= 0 || height <= 0 || width > kMaxJpegSide ||
        height > kMaxJpegSide || rowBytes < 4 * width)
        return std::nullopt;
    // The rows are already top row first, so they are passed in order with rowBytes as the stride.
    return encodeRows(bgrxTopDown, width, height, static_cast<std::size_t>(rowBytes), 4, false);
}

}  // namespace chromavo
