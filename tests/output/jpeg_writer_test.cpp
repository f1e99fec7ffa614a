/*
 * Tests the picture writers. makeBmpImage packs top-down RGB rows into a 24-bit bottom-up BMP with
 * a 54-byte header, and encodeJpeg reads such a BMP and returns JPEG bytes, or nullopt when the
 * BMP is malformed. encodeJpegBgrx encodes four-byte-a-pixel rows directly and must give the same
 * bytes. The helpers here split a JPEG into its header segments and decode it with libjpeg, so the
 * tests check markers, quantisation tables and colours without trusting the encoder's own reading.
 * A grid of blocks whose top and bottom rows differ catches flipped rows, swapped channels and a
 * wrong stride.
 */
#include "output/jpeg_writer.h"

#include <gtest/gtest.h>

// jpeglib.h needs size_t and FILE declared before it.
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace chromavo {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

// ---------------------------------------------------------------------------------------------------------------
// Pictures

struct Picture {
    // rgb holds exactly width × height × 3 bytes.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // top row first, no padding

    // Index of pixel (x, y) is 3 × (y × width + x); for example (2, 1) at width 101 is 3 × 103 =
    // 309. The size_t cast comes before the multiply so large pictures do not overflow int.
    Rgb at(int x, int y) const {
        const std::size_t i = 3 * (static_cast<std::size_t>(y) * width + x);
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

// A 4 x 2 grid of flat blocks over 101 x 37 pixels; the top and bottom rows of blocks differ everywhere, so
// an upside-down picture cannot pass.
constexpr int kBlockWidth = 101;
constexpr int kBlockHeight = 37;
// Column c covers x from kColumnStarts[c] up to but not including kColumnStarts[c + 1]. The last
// entry, 101, equals the width. kRowStarts likewise splits y into rows 0 to 17 and 18 to 36.
const int kColumnStarts[] = {0, 25, 50, 75, 101};
const int kRowStarts[] = {0, 18, 37};
const Rgb kBlockColours[2][4] = {
    {{220, 30, 40}, {20, 180, 60}, {30, 60, 210}, {250, 220, 20}},
    {{255, 255, 255}, {0, 0, 0}, {128, 128, 128}, {142, 174, 236}},
};

// upper_bound finds the first start greater than x, and one less is x's column. For x = 25 it
// points at 50, index 2, so the column is 1; for x = 24 it points at 25, index 1, so the column is
// 0.
Picture Blocks() {
    Picture p{kBlockWidth, kBlockHeight, {}};
    for (int y = 0; y < kBlockHeight; ++y) {
        for (int x = 0; x < kBlockWidth; ++x) {
            const int row = y < kRowStarts[1] ? 0 : 1;
            const int column =
                static_cast<int>(std::upper_bound(kColumnStarts, kColumnStarts + 5, x) - kColumnStarts) - 1;
            const Rgb& c = kBlockColours[row][column];
            p.rgb.insert(p.rgb.end(), c.begin(), c.end());
        }
    }
    return p;
}

// The rows of Blocks are packed with no gap, so rowBytes is 3 × width.
BmpImage BlocksBmp() {
    const Picture p = Blocks();
    return makeBmpImage(p.rgb.data(), p.width, p.height, 3 * p.width);
}

// ---------------------------------------------------------------------------------------------------------------
// Reading a JPEG back

struct Segment {
    std::uint8_t marker = 0;
    std::string payload;  // without the two length bytes
};

// The segments from SOI up to and including SOS; empty when the stream is not framed as a JPEG.
std::vector<Segment> HeaderSegments(const std::string& jpeg) {
    // A stream must start with FF D8 and end with FF D9, or it counts as unframed and yields
    // nothing.
    std::vector<Segment> segments;
    if (jpeg.size() < 4 || jpeg.compare(0, 2, "\xFF\xD8") != 0 ||
        jpeg.compare(jpeg.size() - 2, 2, "\xFF\xD9") != 0)
        return segments;
    // Parsing starts after the two SOI bytes. Each segment is FF, a marker byte, and a big-endian
    // length that counts its own two bytes but not the marker.
    std::size_t at = 2;
    // A byte other than FF where a marker should stand ends the loop, keeping the segments found
    // so far.
    while (at + 4 <= jpeg.size() && static_cast<std::uint8_t>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<std::uint8_t>(jpeg[at + 1]);
        const std::size_t length =
            static_cast<std::uint8_t>(jpeg[at + 2]) << 8 | static_cast<std::uint8_t>(jpeg[at + 3]);
        // A length under 2, or one that runs past the end, means broken framing. The whole result
        // is then emptied rather than returned in part.
        if (length < 2 || at + 2 + length > jpeg.size())
            return {};
        segments.push_back({marker, jpeg.substr(at + 4, length - 2)});
        // Entropy-coded data follows SOS and is not framed as segments, so parsing stops there.
        if (marker == 0xDA)
            break;
        at += 2 + length;
    }
    return segments;
}

// Keeps the segments with the given marker, in stream order.
std::vector<Segment> WithMarker(const std::vector<Segment>& segments, std::uint8_t marker) {
    std::vector<Segment> found;
    for (const Segment& s : segments) {
        if (s.marker == marker)
            found.push_back(s);
    }
    return found;
}

// Casts through uint8_t so that bytes of 0x80 and above do not come out negative from a signed
// char.
int Byte(const std::string& s, std::size_t i) {
    return static_cast<std::uint8_t>(s[i]);
}
int BigEndian16(const std::string& s, std::size_t i) {
    return Byte(s, i) << 8 | Byte(s, i + 1);
}

// manager is the first member, so the pointer libjpeg keeps in cinfo->err also points at the whole
// ErrorTrap, and JumpOnError can cast it back to reach jump.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error_exit, which ends the process, with a jump back to the setjmp in
// DecodeInto.
[[noreturn]] void JumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorTrap*>(cinfo->err)->jump, 1);
}

// Drops libjpeg's warning messages instead of printing them.
void IgnoreMessage(j_common_ptr) {}

// All decoding state lives here rather than in DecodeInto's locals. Locals changed after setjmp
// have unspecified values once longjmp returns, so they cannot be relied on.
struct Decoding {
    jpeg_decompress_struct cinfo;
    ErrorTrap trap;
    const unsigned char* data;
    unsigned long size;
    int width;
    int height;
    std::uint8_t* pixels;  // width x height x 3
};

// Only plain locals in this frame: the error handler jumps back into it.
bool DecodeInto(Decoding* job) {
    // The error manager is installed before jpeg_create_decompress, so an error during creation
    // already jumps.
    job->cinfo.err = jpeg_std_error(&job->trap.manager);
    job->trap.manager.error_exit = JumpOnError;
    job->trap.manager.output_message = IgnoreMessage;
    // setjmp returns 0 on the direct call. After a libjpeg error it returns again, non-zero, and
    // the decoder is destroyed and false returned.
    if (setjmp(job->trap.jump)) {
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    jpeg_create_decompress(&job->cinfo);
    jpeg_mem_src(&job->cinfo, job->data, job->size);
    jpeg_read_header(&job->cinfo, TRUE);
    // Asks for RGB output whatever colour space the stream is stored in.
    job->cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&job->cinfo);
    // Rejects a stream whose size or component count differs from what the caller expected. This
    // keeps the width × height × 3 pixel buffer from being overrun.
    if (job->cinfo.output_width != static_cast<JDIMENSION>(job->width) ||
        job->cinfo.output_height != static_cast<JDIMENSION>(job->height) ||
        job->cinfo.output_components != 3) {
        jpeg_destroy_decompress(&job->cinfo);
        return false;
    }
    while (job->cinfo.output_scanline < job->cinfo.output_height) {
        // Each scanline goes straight to its row in the caller's buffer, top row first.
        JSAMPROW row = job->pixels + 3 * static_cast<std::size_t>(job->width) * job->cinfo.output_scanline;
        jpeg_read_scanlines(&job->cinfo, &row, 1);
    }
    jpeg_finish_decompress(&job->cinfo);
    jpeg_destroy_decompress(&job->cinfo);
    return true;
}

// The buffer is sized from the expected width and height. nullopt means libjpeg failed or the
// stream had a different shape.
std::optional<Picture> Decode(const std::string& jpeg, int width, int height) {
    Picture p{width, height, std::vector<std::uint8_t>(3 * static_cast<std::size_t>(width) * height)};
    Decoding job{};
    job.data = reinterpret_cast<const unsigned char*>(jpeg.data());
    job.size = jpeg.size();
    job.width = width;
    job.height = height;
    job.pixels = p.rgb.data();
    if (!DecodeInto(&job))
        return std::nullopt;
    return p;
}

// ---------------------------------------------------------------------------------------------------------------
// The standard quantisation tables, row by row, and the zigzag order in which a DQT segment lists them

const int kLuminance[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,   //
    12, 12, 14, 19, 26,  58,  60,  55,   //
    14, 13, 16, 24, 40,  57,  69,  56,   //
    14, 17, 22, 29, 51,  87,  80,  62,   //
    18, 22, 37, 56, 68,  109, 103, 77,   //
    24, 35, 55, 64, 81,  104, 113, 92,   //
    49, 64, 78, 87, 103, 121, 120, 101,  //
    72, 92, 95, 98, 112, 100, 103, 99,
};
// Rows of the chrominance table, in the same row-major layout as kLuminance.
const int kChrominance[64] = {
    17, 18, 24, 47, 99, 99, 99, 99,  //
    18, 21, 26, 66, 99, 99, 99, 99,  //
    24, 26, 56, 99, 99, 99, 99, 99,  //
    47, 66, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99,
};

// Row-major index of each zigzag position: along the anti-diagonals, up-right on even ones, down-left on odd.
std::array<int, 64> ZigzagToRowMajor() {
    // d is the anti-diagonal, row + column, from 0 to 14. For d = 1, row = i gives 1 then 8; for d
    // = 2, row = d − i gives 16, 9, 2, which continues the known order 0, 1, 8, 16, 9, 2. From d =
    // 8 on, some cells fall outside the 8 × 8 block and are skipped, so k ends at exactly 64.
    std::array<int, 64> order{};
    int k = 0;
    for (int d = 0; d < 15; ++d) {
        for (int i = 0; i <= d; ++i) {
            const int row = d % 2 == 0 ? d - i : i;
            const int column = d - row;
            if (row < 8 && column < 8)
                order[k++] = 8 * row + column;
        }
    }
    return order;
}

// Quality 95 scales the tables to 10 per cent, rounded, kept within 1..255.
std::vector<int> Scaled95InZigzag(const int* table) {
    std::vector<int> values;
    for (int index : ZigzagToRowMajor())
        values.push_back(std::clamp((table[index] * 10 + 50) / 100, 1, 255));
    return values;
}

// ---------------------------------------------------------------------------------------------------------------
// JPEG

TEST(encodeJpeg, WritesJfifAt72DotsPerInch) {
    const std::optional<std::string> jpeg = encodeJpeg(BlocksBmp());
    ASSERT_TRUE(jpeg);
    const std::vector<Segment> segments = HeaderSegments(*jpeg);
    ASSERT_FALSE(segments.empty());
    // JFIF wants its APP0 right after SOI.
    ASSERT_EQ(segments.front().marker, 0xE0);
    const std::string& app0 = segments.front().payload;
    // The JFIF APP0 payload is 14 bytes: the identifier with its NUL, a two-byte version, units, x
    // and y density, and the thumbnail width and height.
    ASSERT_EQ(app0.size(), 14u);
    EXPECT_EQ(app0.substr(0, 5), std::string("JFIF\0", 5));
    EXPECT_EQ(Byte(app0, 5), 1);  // version 1.01
    EXPECT_EQ(Byte(app0, 6), 1);
    EXPECT_EQ(Byte(app0, 7), 1);  // dots per inch
    EXPECT_EQ(BigEndian16(app0, 8), 72);
    EXPECT_EQ(BigEndian16(app0, 10), 72);
    EXPECT_EQ(Byte(app0, 12), 0);  // no thumbnail
    EXPECT_EQ(Byte(app0, 13), 0);
}

TEST(encodeJpeg, FrameHasThreeComponentsWithoutSubsampling) {
    const std::optional<std::string> jpeg = encodeJpeg(BlocksBmp());
    ASSERT_TRUE(jpeg);
    const std::vector<Segment> segments = HeaderSegments(*jpeg);
    // The frame may be baseline (0xC0) or extended sequential (0xC1), but there must be exactly
    // one frame between them.
    std::vector<Segment> frames = WithMarker(segments, 0xC0);
    const std::vector<Segment> extended = WithMarker(segments, 0xC1);
    frames.insert(frames.end(), extended.begin(), extended.end());
    ASSERT_EQ(frames.size(), 1u);
    const std::string& sof = frames.front().payload;
    // Six bytes of precision, height, width and component count, then three bytes for each of the
    // three components.
    ASSERT_EQ(sof.size(), 6u + 3 * 3);
    EXPECT_EQ(Byte(sof, 0), 8);
    EXPECT_EQ(BigEndian16(sof, 1), kBlockHeight);
    EXPECT_EQ(BigEndian16(sof, 3), kBlockWidth);
    EXPECT_EQ(Byte(sof, 5), 3);
    const int tables[3] = {0, 1, 1};  // luminance, then chrominance twice
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Byte(sof, 6 + 3 * c), c + 1);  // JFIF's component ids 1, 2, 3: Y, Cb, Cr
        // 0x11 is a horizontal and a vertical sampling factor of 1 each, which means no chroma
        // subsampling.
        EXPECT_EQ(Byte(sof, 7 + 3 * c), 0x11);
        EXPECT_EQ(Byte(sof, 8 + 3 * c), tables[c]);
    }
    EXPECT_TRUE(WithMarker(segments, 0xC2).empty());  // not progressive
}

TEST(encodeJpeg, QuantisationTablesAreThoseOfQuality95) {
    // The order computed here is the known one.
    const std::array<int, 64> order = ZigzagToRowMajor();
    ASSERT_EQ((std::vector<int>(order.begin(), order.begin() + 10)),
              (std::vector<int>{0, 1, 8, 16, 9, 2, 3, 10, 17, 24}));
    ASSERT_EQ((std::vector<int>(order.end() - 4, order.end())), (std::vector<int>{47, 55, 62, 63}));

    const std::optional<std::string> jpeg = encodeJpeg(BlocksBmp());
    ASSERT_TRUE(jpeg);
    std::vector<std::vector<int>> tables(4);
    for (const Segment& dqt : WithMarker(HeaderSegments(*jpeg), 0xDB)) {
        // One DQT segment may hold several tables. Each is 65 bytes: a precision-and-id byte, then
        // 64 entries in zigzag order. The tables are collected by id, and ids 2 and 3 must stay
        // unused.
        for (std::size_t at = 0; at < dqt.payload.size(); at += 65) {
            ASSERT_LE(at + 65, dqt.payload.size());
            const int precisionAndId = Byte(dqt.payload, at);
            ASSERT_EQ(precisionAndId >> 4, 0);  // 8-bit entries
            ASSERT_LT(precisionAndId & 15, 4);
            std::vector<int>& table = tables[precisionAndId & 15];
            for (int i = 0; i < 64; ++i)
                table.push_back(Byte(dqt.payload, at + 1 + i));
        }
    }
    EXPECT_EQ(tables[0], Scaled95InZigzag(kLuminance));
    EXPECT_EQ(tables[1], Scaled95InZigzag(kChrominance));
    EXPECT_TRUE(tables[2].empty());
    EXPECT_TRUE(tables[3].empty());
}

TEST(encodeJpeg, DecodesUprightToTheBlockColours) {
    const std::optional<std::string> jpeg = encodeJpeg(BlocksBmp());
    ASSERT_TRUE(jpeg);
    const std::optional<Picture> decoded = Decode(*jpeg, kBlockWidth, kBlockHeight);
    ASSERT_TRUE(decoded);
    // A tolerance of 4 allows for JPEG's lossy coding and its conversion through YCbCr.
    constexpr int kTolerance = 4;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Column centres, for example (25 + 50) / 2 = 37 for column 1. Row centres are 9 and
            // 27, and the rows at y = 0 and y = 36 show whether the picture is upright.
            const int x = (kColumnStarts[column] + kColumnStarts[column + 1]) / 2;
            // The block's centre, and for the top blocks the picture's first row, for the bottom ones its
            // last.
            const int ys[] = {(kRowStarts[row] + kRowStarts[row + 1]) / 2, row == 0 ? 0 : kBlockHeight - 1};
            for (int y : ys) {
                SCOPED_TRACE(testing::Message() << "x " << x << ", y " << y);
                const Rgb got = decoded->at(x, y);
                const Rgb& want = kBlockColours[row][column];
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(got[ch], want[ch], kTolerance) << "channel " << ch;
            }
        }
    }
}

TEST(encodeJpeg, PaddingBytesDoNotReachThePicture) {
    const BmpImage clean = BlocksBmp();
    BmpImage dirty = clean;
    // strideFor(101) is 304, so each stored row has 304 − 303 = 1 padding byte. Setting it to 0xFF
    // must leave the JPEG byte for byte the same.
    const int stride = BmpImage::strideFor(kBlockWidth);
    for (int y = 0; y < kBlockHeight; ++y) {
        for (int i = 3 * kBlockWidth; i < stride; ++i)
            dirty.bytes[kBmpHeaderBytes + y * stride + i] = 0xFF;
    }
    // Proves that padding exists to spoil, so the equality below is not trivial.
    ASSERT_NE(dirty.bytes, clean.bytes);
    const std::optional<std::string> fromClean = encodeJpeg(clean);
    const std::optional<std::string> fromDirty = encodeJpeg(dirty);
    ASSERT_TRUE(fromClean);
    EXPECT_EQ(fromDirty, fromClean);
}

TEST(encodeJpeg, SmallestPicture) {
    const std::uint8_t pixel[3] = {10, 200, 30};
    // A 1 × 1 picture, whose single pixel sits in a 4-byte stored row.
    const std::optional<std::string> jpeg = encodeJpeg(makeBmpImage(pixel, 1, 1, 3));
    ASSERT_TRUE(jpeg);
    const std::optional<Picture> decoded = Decode(*jpeg, 1, 1);
    ASSERT_TRUE(decoded);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(decoded->at(0, 0)[ch], pixel[ch], 4) << "channel " << ch;
}

// Writes a little-endian 32-bit field in place, as BMP headers store them.
void Put32(BmpImage& image, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        image.bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Put16(BmpImage& image, int offset, std::uint16_t value) {
    image.bytes[offset] = static_cast<std::uint8_t>(value);
    image.bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

struct MalformedCase {
    const char* what;
    std::function<void(BmpImage&)> spoil;
};

// Each case spoils a single field of a valid image, at the header offsets that HeadersFieldByField
// checks: 10 pixel offset, 14 info header size, 18 width, 22 height, 26 planes, 28 bits a pixel
// and 30 compression. Width 102 needs rows of 308 bytes that the data lacks, and a negative,
// top-down height is refused as well.
const MalformedCase kMalformed[] = {
    {"no bytes", [](BmpImage& b) { b.bytes.clear(); }},
    {"headers cut short", [](BmpImage& b) { b.bytes.resize(kBmpHeaderBytes - 1); }},
    {"headers only", [](BmpImage& b) { b.bytes.resize(kBmpHeaderBytes); }},
    {"last row one byte short", [](BmpImage& b) { b.bytes.pop_back(); }},
    {"not BM", [](BmpImage& b) { b.bytes[1] = 'A'; }},
    {"rows at 56", [](BmpImage& b) { Put32(b, 10, 56); }},
    {"core header of 12 bytes", [](BmpImage& b) { Put32(b, 14, 12); }},
    {"width 0", [](BmpImage& b) { Put32(b, 18, 0); }},
    {"width -101", [](BmpImage& b) { Put32(b, 18, static_cast<std::uint32_t>(-101)); }},
    {"width 102, rows too short", [](BmpImage& b) { Put32(b, 18, 102); }},
    {"width 65501", [](BmpImage& b) { Put32(b, 18, 65501); }},
    {"height 0", [](BmpImage& b) { Put32(b, 22, 0); }},
    {"height -37, top-down", [](BmpImage& b) { Put32(b, 22, static_cast<std::uint32_t>(-37)); }},
    {"height 38, rows too few", [](BmpImage& b) { Put32(b, 22, 38); }},
    {"height 2^31 - 1", [](BmpImage& b) { Put32(b, 22, 0x7FFFFFFF); }},
    {"two planes", [](BmpImage& b) { Put16(b, 26, 2); }},
    {"32 bits a pixel", [](BmpImage& b) { Put16(b, 28, 32); }},
    {"8 bits a pixel", [](BmpImage& b) { Put16(b, 28, 8); }},
    {"bit-field compression", [](BmpImage& b) { Put32(b, 30, 3); }},
};

// Each image is first shown to encode unspoilt, so a failure can come only from the one field that
// was changed.
TEST(encodeJpeg, MalformedImageGivesNothing) {
    for (const MalformedCase& c : kMalformed) {
        SCOPED_TRACE(c.what);
        BmpImage image = BlocksBmp();
        ASSERT_TRUE(encodeJpeg(image));
        c.spoil(image);
        EXPECT_FALSE(encodeJpeg(image));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// BMP

std::uint32_t Le32(const BmpImage& image, int offset) {
    // Builds the value from the highest byte down, reading the little-endian field.
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | image.bytes[offset + i];
    return v;
}

int Le16(const BmpImage& image, int offset) {
    return image.bytes[offset] | image.bytes[offset + 1] << 8;
}

struct StrideCase {
    int width;
    int stride;
};

// Three bytes a pixel rounded up to a multiple of four: width 4 gives 12, which is already a
// multiple of four, width 101 gives 303 then 304, and width 649 gives 1947 then 1948.
const StrideCase kStrides[] = {{1, 4},  {2, 8},     {3, 12},    {4, 12},
                               {5, 16}, {100, 300}, {101, 304}, {649, 1948}};

TEST(BmpImage, StrideRoundsThreeBytesAPixelUpToFour) {
    for (const StrideCase& c : kStrides) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(BmpImage::strideFor(c.width), c.stride);
    }
}

struct HeaderCase {
    int width;
    int height;
    int stride;
    std::uint32_t fileSize;
};

// fileSize is 54 + stride × height; for example 101 × 3 gives 54 + 304 × 3 = 966.
const HeaderCase kHeaders[] = {
    {100, 3, 300, 54 + 900},
    {101, 3, 304, 54 + 912},
    {101, 1, 304, 54 + 304},
    {1, 2, 4, 54 + 8},
};

// Each pixel its own colour, so that any mix-up of rows, columns or channels shows.
std::vector<std::uint8_t> DistinctPixels(int width, int height, int rowBytes) {
    // Gap bytes keep the 0xEE fill, so any that were copied would show as nonzero padding. Red
    // holds x and green holds 100 + y, which tells columns and rows apart at these sizes.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(rowBytes) * height, 0xEE);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = rgb.data() + static_cast<std::size_t>(y) * rowBytes + 3 * x;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(100 + y);
            p[2] = static_cast<std::uint8_t>(200 + (x % 7));
        }
    }
    return rgb;
}

TEST(BmpImage, HeadersFieldByField) {
    for (const HeaderCase& c : kHeaders) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const std::vector<std::uint8_t> rgb = DistinctPixels(c.width, c.height, 3 * c.width);
        const BmpImage image = makeBmpImage(rgb.data(), c.width, c.height, 3 * c.width);
        ASSERT_EQ(image.bytes.size(), c.fileSize);
        EXPECT_EQ(image.bytes[0], 'B');
        EXPECT_EQ(image.bytes[1], 'M');
        EXPECT_EQ(Le32(image, 2), c.fileSize);
        EXPECT_EQ(Le16(image, 6), 0);
        EXPECT_EQ(Le16(image, 8), 0);
        EXPECT_EQ(Le32(image, 10), 54u);
        EXPECT_EQ(Le32(image, 14), 40u);
        EXPECT_EQ(Le32(image, 18), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(Le32(image, 22), static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(Le16(image, 26), 1);
        EXPECT_EQ(Le16(image, 28), 24);
        EXPECT_EQ(Le32(image, 30), 0u);
        for (int i = 34; i < 54; ++i)
            EXPECT_EQ(image.bytes[i], 0) << "byte " << i;
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
    }
}

// Stored row 0 is the picture's last row, and each pixel is stored as blue, green, red.
TEST(BmpImage, RowsBottomUpInBlueGreenRedWithZeroPadding) {
    for (const HeaderCase& c : kHeaders) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Source rows with a gap of 5 bytes after each, which must not be copied.
        const int rowBytes = 3 * c.width + 5;
        const std::vector<std::uint8_t> rgb = DistinctPixels(c.width, c.height, rowBytes);
        const BmpImage image = makeBmpImage(rgb.data(), c.width, c.height, rowBytes);
        ASSERT_EQ(image.bytes.size(), c.fileSize);
        for (int stored = 0; stored < c.height; ++stored) {
            const int y = c.height - 1 - stored;
            const std::uint8_t* row = image.bytes.data() + 54 + stored * c.stride;
            for (int x = 0; x < c.width; ++x) {
                const std::uint8_t* source = rgb.data() + y * rowBytes + 3 * x;
                ASSERT_EQ(row[3 * x], source[2]) << "x " << x << ", y " << y;
                ASSERT_EQ(row[3 * x + 1], source[1]) << "x " << x << ", y " << y;
                ASSERT_EQ(row[3 * x + 2], source[0]) << "x " << x << ", y " << y;
            }
            for (int i = 3 * c.width; i < c.stride; ++i)
                EXPECT_EQ(row[i], 0) << "padding byte " << i << " of stored row " << stored;
        }
    }
}

struct BadSizeCase {
    const char* what;
    int width;
    int height;
    int rowBytes;
};

// 65536 × 65536 has a stride of 196608 bytes, and 196608 × 65536 is about 12.9 billion bytes, too
// large for the BMP's 32-bit file size field.
const BadSizeCase kBadSizes[] = {
    {"width 0", 0, 5, 30},
    {"height 0", 10, 0, 30},
    {"negative width", -10, 5, 30},
    {"negative height", 10, -5, 30},
    {"rows shorter than their pixels", 10, 5, 29},
    {"file beyond 4 GiB", 65536, 65536, 3 * 65536},
};

// The source holds only 300 bytes, so each of these sizes must be refused from the numbers alone.
// The empty image must also fail to encode, and null pixels are refused too.
TEST(BmpImage, ImpossibleSizesGiveAnEmptyImage) {
    const std::vector<std::uint8_t> rgb(300, 0x55);
    for (const BadSizeCase& c : kBadSizes) {
        SCOPED_TRACE(c.what);
        const BmpImage image = makeBmpImage(rgb.data(), c.width, c.height, c.rowBytes);
        EXPECT_TRUE(image.bytes.empty());
        EXPECT_EQ(image.width(), 0);
        EXPECT_FALSE(encodeJpeg(image));
    }
    EXPECT_TRUE(makeBmpImage(nullptr, 1, 1, 3).bytes.empty());
}

}  // namespace
}  // namespace chromavo

namespace chromavo {
namespace {

// The picture in memory, top row first with four bytes a pixel, gives the very bytes that its 24-bit
// bottom-up BMP form gives: the window's picture goes to the encoder without being copied into a BMP.
TEST(EncodeJpegBgrx, SameBytesAsFromTheBmpImage) {
    constexpr int kWidth = 97;
    constexpr int kHeight = 61;
    // Four bytes a pixel, with 12 bytes after each row. The fourth byte, 0x5A, must be ignored,
    // because the BMP form has no place for it.
    constexpr int kRowBytes = 4 * kWidth + 12;  // rows with padding after them, as a picture may have
    std::vector<std::uint8_t> bgrx(static_cast<std::size_t>(kRowBytes) * kHeight, 0xEE);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = bgrx.data() + static_cast<std::size_t>(y) * kRowBytes + 4 * x;
            p[0] = static_cast<std::uint8_t>(x * 7 + y);
            p[1] = static_cast<std::uint8_t>(x * y);
            p[2] = static_cast<std::uint8_t>(255 - y * 3);
            p[3] = 0x5A;
        }
    }
    const std::optional<std::string> direct = encodeJpegBgrx(bgrx.data(), kWidth, kHeight, kRowBytes);
    const std::optional<std::string> viaBmp =
        encodeJpeg(makeBmpImageFromBgrx(bgrx.data(), kWidth, kHeight, kRowBytes));
    ASSERT_TRUE(direct);
    ASSERT_TRUE(viaBmp);
    // Equal bytes show that both routes see the same pixels in the same order.
    EXPECT_EQ(*direct, *viaBmp);
}

// Refused are null pixels, a zero width, rows of 7 bytes (fewer than the 8 that two four-byte
// pixels need), and a width of 70000, beyond the 65535 that a JPEG's 16-bit size field holds. The
// same 2 × 2 picture with 8 bytes a row encodes.
TEST(EncodeJpegBgrx, RefusesSizesAJpegCannotHold) {
    const std::vector<std::uint8_t> pixels(16, 0);
    EXPECT_FALSE(encodeJpegBgrx(nullptr, 2, 2, 8));
    EXPECT_FALSE(encodeJpegBgrx(pixels.data(), 0, 2, 8));
    EXPECT_FALSE(encodeJpegBgrx(pixels.data(), 2, 2, 7));
    EXPECT_FALSE(encodeJpegBgrx(pixels.data(), 70000, 1, 280000));
    EXPECT_TRUE(encodeJpegBgrx(pixels.data(), 2, 2, 8));
}

}  // namespace
}  // namespace chromavo
