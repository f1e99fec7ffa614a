/*
 * Exercises the ASE swatch code at two levels. parseAse turns bytes into group names and raw
 * swatches, or into an AseError. importPalette turns the same bytes into 8-bit colour triples, a
 * code page 932 title, warnings and an error text. Test files are assembled by hand from
 * byteString, header, grayBlock and kGroupEnd, so each case controls every length field. Export
 * tests write a ColorSet with exportPalette, pin the leading and trailing bytes, then import the
 * output again to check the round trip. The last test checks the UTF-8 and UTF-16 helpers the
 * swatch names pass through, in both directions.
 */
#include "document/ase_palette.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "document/color_set.h"
#include "document/cp932.h"
#include "document/palette.h"

namespace chromavo {

// Failures name the refusal rather than its bytes.
void PrintTo(AseError error, std::ostream* os) {
    *os << '"' << describeAseError(error) << '"';
}

namespace {

// Bytes as written by hand, one number a byte.
std::string byteString(std::initializer_list<int> values) {
    // Each int becomes one char through static_cast, so 0x80..0xFF keep their byte pattern; since
    // C++20 the conversion is modular, so a value above 255 keeps only its low eight bits, which
    // limits header's block count.
    std::string out;
    for (const int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// The result of utf8ToCp932 is dereferenced without a check, so this helper may only be given text
// that code page 932 can hold; every caller here passes such a literal.
std::string cp932(const char* utf8) {
    return *utf8ToCp932(utf8);
}

// A small palette: a group "海空" holding two RGB colours, a Gray, a LAB and a CMYK colour, then the group
// end. The floats are IEEE single precision, big-endian.
// clang-format off
const std::string kSmallPalette = byteString({
    'A', 'S', 'E', 'F', 0x00, 0x01, 0x00, 0x00,  // signature, version 1.0
    0x00, 0x00, 0x00, 0x07,                      // seven blocks
    // group start, 8 bytes: three code units "海空" and the zero
    0xC0, 0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 0x03, 0x6D, 0x77, 0x7A, 0x7A, 0x00, 0x00,
    // "A", RGB 1.0 0.0 0.5 (127.5 rounds up), normal
    0x00, 0x01, 0x00, 0x00, 0x00, 0x18, 0x00, 0x02, 0x00, 0x41, 0x00, 0x00, 'R', 'G', 'B', ' ',
    0x3F, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x02,
    // "B", RGB 0.2 0.4 0.6 (51, 102, 153), spot
    0x00, 0x01, 0x00, 0x00, 0x00, 0x18, 0x00, 0x02, 0x00, 0x42, 0x00, 0x00, 'R', 'G', 'B', ' ',
    0x3E, 0x4C, 0xCC, 0xCD, 0x3E, 0xCC, 0xCC, 0xCD, 0x3F, 0x19, 0x99, 0x9A, 0x00, 0x01,
    // "C", Gray 0.25 (63.75), global
    0x00, 0x01, 0x00, 0x00, 0x00, 0x10, 0x00, 0x02, 0x00, 0x43, 0x00, 0x00, 'G', 'r', 'a', 'y',
    0x3E, 0x80, 0x00, 0x00, 0x00, 0x00,
    // "D", LAB 0.292345 39.3825 20.0664: CSS lab(29.2345% 39.3825 20.0664) is #7D2329
    0x00, 0x01, 0x00, 0x00, 0x00, 0x18, 0x00, 0x02, 0x00, 0x44, 0x00, 0x00, 'L', 'A', 'B', ' ',
    0x3E, 0x95, 0xAE, 0x3E, 0x42, 0x1D, 0x87, 0xAE, 0x41, 0xA0, 0x87, 0xFD, 0x00, 0x02,
    // "E", CMYK 0 0.5 1 0.2: 255 × 0.8, 255 × 0.5 × 0.8, 0
    0x00, 0x01, 0x00, 0x00, 0x00, 0x1C, 0x00, 0x02, 0x00, 0x45, 0x00, 0x00, 'C', 'M', 'Y', 'K',
    0x00, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x3F, 0x80, 0x00, 0x00, 0x3E, 0x4C, 0xCC, 0xCD, 0x00, 0x02,
    // group end
    0xC0, 0x02, 0x00, 0x00, 0x00, 0x00,
});
// clang-format on

const char* const kApproximate = "CMYK colours converted without a colour profile: approximate";

// importPalette goes from bytes to the imported palette in one call, given the data and a file
// name.
TEST(AseImport, SmallPaletteWrittenByHand) {
    const PaletteImport palette = importPalette(kSmallPalette, "swatches.ase");
    EXPECT_EQ(palette.error, "");
    EXPECT_EQ(palette.format, PaletteFormat::Ase);
    // Channels are the floats scaled by 255 and rounded to nearest: 0.5 × 255 = 127.5 gives 128,
    // Gray 0.25 × 255 = 63.75 gives 64 in all three channels, and the LAB triple converts to the
    // 125, 35, 41 its byte comment cites.
    const std::vector<ColorTriple> expected = {
        {255, 0, 128}, {51, 102, 153}, {64, 64, 64}, {125, 35, 41}, {204, 102, 0}};
    EXPECT_EQ(palette.colors, expected);
    // totalColors counts colour swatches only; the two group blocks add nothing, so seven blocks
    // give five.
    EXPECT_EQ(palette.totalColors, 5u);
    // The group name arrives as UTF-16 and is kept as code page 932 bytes, so it is compared with
    // the literal converted the same way.
    EXPECT_EQ(palette.title, cp932("海空"));
    // Only the CMYK swatch adds a warning; the LAB and Gray swatches convert without one, and both
    // RGB ones lie inside 0..1.
    EXPECT_EQ(palette.warnings, std::vector<std::string>{kApproximate});
}

TEST(AseImport, FoundByItsSignatureWhateverTheName) {
    // None of these ends in a lower-case .ase: a bare name, a foreign extension and an upper-case
    // extension behind a backslash path, so each must be recognised by the leading signature or,
    // for the last, by an extension in capitals.
    for (const char* name : {"palette", "swatches.bin", "C:\\a.ASE"}) {
        SCOPED_TRACE(name);
        const PaletteImport palette = importPalette(kSmallPalette, name);
        EXPECT_EQ(palette.error, "");
        EXPECT_EQ(palette.format, PaletteFormat::Ase);
        EXPECT_EQ(palette.colors.size(), 5u);
    }
}

// parseAse keeps names as UTF-16 and values as the stored floats, with no scaling or rounding.
// Group blocks fill groupNames rather than swatches, so swatches[1] is "B", the second colour.
// Exact float comparisons hold because the bytes are the single-precision encodings of these
// literals.
TEST(AseParse, SmallPaletteBlocks) {
    const AseFile file = parseAse(kSmallPalette);
    EXPECT_EQ(file.error, AseError::None);
    EXPECT_EQ(file.groupNames, std::vector<std::u16string>{u"海空"});
    EXPECT_EQ(file.skippedBlocks, 0u);
    ASSERT_EQ(file.swatches.size(), 5u);
    const AseSwatch& rgb = file.swatches[1];
    EXPECT_EQ(rgb.name, u"B");
    EXPECT_EQ(rgb.model, AseColorModel::Rgb);
    // The two trailing bytes of a colour block pick its type; "B" ends in the spot code and "C" in
    // the global one, as the byte comments of kSmallPalette label them.
    EXPECT_EQ(rgb.colorType, kAseSpotColor);
    EXPECT_EQ(rgb.values[0], 0.2f);
    EXPECT_EQ(rgb.values[1], 0.4f);
    EXPECT_EQ(rgb.values[2], 0.6f);
    EXPECT_EQ(file.swatches[2].model, AseColorModel::Gray);
    EXPECT_EQ(file.swatches[2].colorType, kAseGlobalColor);
    EXPECT_EQ(file.swatches[3].model, AseColorModel::Lab);
    // LAB values are kept in their own units, so the a channel reads back as 39.3825, not as a
    // fraction of 1.
    EXPECT_EQ(file.swatches[3].values[1], 39.3825f);
    EXPECT_EQ(file.swatches[4].model, AseColorModel::Cmyk);
    EXPECT_EQ(file.swatches[4].values[3], 0.2f);
}

// A Gray colour block named by one ASCII letter, the value given as its float's bits.
std::string grayBlock(char letter, std::uint32_t bits) {
    // The length field counts the bytes after itself: 2 for the code-unit count, 4 for the letter
    // and its zero, 4 for the model tag, 4 for the float and 2 for the type, 16 in all. The
    // float's bits go most significant byte first, and the closing type is the normal one.
    return byteString({0x00,
                       0x01,
                       0x00,
                       0x00,
                       0x00,
                       0x10,
                       0x00,
                       0x02,
                       0x00,
                       letter,
                       0x00,
                       0x00,
                       'G',
                       'r',
                       'a',
                       'y',
                       static_cast<int>(bits >> 24),
                       static_cast<int>((bits >> 16) & 0xFF),
                       static_cast<int>((bits >> 8) & 0xFF),
                       static_cast<int>(bits & 0xFF),
                       0x00,
                       0x02});
}

// Signature, version 1.0 and a big-endian block count of which only the last byte is set, so
// blocks must lie in 0..255.
std::string header(int blocks) {
    return byteString({'A', 'S', 'E', 'F', 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, blocks});
}

// A group end carries a zero length; the hostile cases refuse one that has a length.
const std::string kGroupEnd = byteString({0xC0, 0x02, 0x00, 0x00, 0x00, 0x00});
// Gray 0.5, which is 128 after rounding half away from zero.
constexpr std::uint32_t kHalf = 0x3F000000;

// One file the importer must accept without error: the colours kept, totalColors (which may exceed
// the colours kept), the title as UTF-8 (empty for none) and the warnings in order.
struct AcceptedCase {
    const char* name;
    std::string bytes;
    std::vector<ColorTriple> colors;
    std::size_t totalColors;
    std::string titleUtf8;
    std::vector<std::string> warnings;
};

// 0.5 × 255 = 127.5, rounded up in every channel.
const ColorTriple kGrey{128, 128, 128};

// Files other programs write that are unusual but whole.
TEST(AseImport, UnusualButWholeFiles) {
    // Eleven Gray blocks lettered a to k, one more than the importer keeps.
    std::string eleven = header(11);
    for (char letter = 'a'; letter < 'a' + 11; ++letter)
        eleven += grayBlock(letter, kHalf);
    // The importer forgives these: colours with no group give no title, and a group left open to
    // the end is accepted. Nested groups are flattened into one list, with the first group name as
    // title. An unknown block type is skipped and counted in a warning. Out-of-range RGB is
    // clamped, and the warning names the colour by its 1-based index. Past ten colours only ten
    // are kept, while totalColors reports all. A group name that code page 932 cannot hold drops
    // the title with one warning but keeps the colours. That covers an unmapped character, a lone
    // surrogate and a pair.
    const AcceptedCase cases[] = {
        {"colours without a group have no title", header(1) + grayBlock('x', kHalf), {kGrey}, 1, "", {}},
        // Many files leave the group open to the end.
        {"group left open",
         header(2) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00}) +
             grayBlock('x', kHalf),
         {kGrey},
         1,
         "",
         {}},
        {"nested groups are flattened, the first name is the title",
         header(6) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x00, 'P', 0x00, 0x00}) +
             byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x00, 'Q', 0x00, 0x00}) +
             grayBlock('x', 0x3F800000) + kGroupEnd + grayBlock('y', 0) + kGroupEnd,
         {{255, 255, 255}, {0, 0, 0}},
         2,
         "P",
         {}},
        {"a block of an unknown kind is passed over",
         header(2) + byteString({0x00, 0x03, 0x00, 0x00, 0x00, 0x03, 0x01, 0x02, 0x03}) +
             grayBlock('x', kHalf),
         {kGrey},
         1,
         "",
         {"blocks of an unknown kind passed over: 1"}},
        {"RGB values outside 0..1 are clamped",
         header(1) + byteString({0x00, 0x01, 0x00, 0x00, 0x00, 0x18, 0x00, 0x02, 0x00, 'x',
                                 0x00, 0x00, 'R',  'G',  'B',  ' ',  0x3F, 0xC0, 0x00, 0x00,
                                 0xBF, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x02}),
         {{255, 0, 128}},
         1,
         "",
         {"colour 1: a value outside 0..1 clamped"}},
        {"eleven colours: the first ten",
         eleven,
         std::vector<ColorTriple>(10, kGrey),
         11,
         "",
         {"11 色のうち最初の 10 色を使いました"}},
        // U+2603 has no code in code page 932.
        {"group name code page 932 cannot hold",
         header(2) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x26, 0x03, 0x00, 0x00}) +
             grayBlock('x', kHalf),
         {kGrey},
         1,
         "",
         {"the palette name cannot be written in code page 932: no set title"}},
        {"group name with an unpaired surrogate",
         header(2) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0xD8, 0x00, 0x00, 0x00}) +
             grayBlock('x', kHalf),
         {kGrey},
         1,
         "",
         {"the palette name cannot be written in code page 932: no set title"}},
        {"group name with a pair",
         header(2) +
             byteString(
                 {0xC0, 0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 0x03, 0xD8, 0x3C, 0xDF, 0xA8, 0x00, 0x00}) +
             grayBlock('x', kHalf),
         {kGrey},
         1,
         "",
         {"the palette name cannot be written in code page 932: no set title"}},
    };
    for (const AcceptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses an .ase name, so acceptance does not hang on signature detection.
        const PaletteImport palette = importPalette(c.bytes, "x.ase");
        EXPECT_EQ(palette.error, "");
        EXPECT_EQ(palette.colors, c.colors);
        EXPECT_EQ(palette.totalColors, c.totalColors);
        // The title is held in code page 932; converting it back to UTF-8 lets the expected text
        // be written plainly.
        EXPECT_EQ(cp932ToUtf8Lossy(palette.title), c.titleUtf8);
        EXPECT_EQ(palette.warnings, c.warnings);
    }
}

// Zero blocks passes every structural check, yet the importer refuses it with its own message,
// without the "not a palette: " prefix that structural refusals get.
TEST(AseImport, NoBlocksIsNoPalette) {
    const PaletteImport palette = importPalette(header(0), "x.ase");
    EXPECT_EQ(palette.error, "no colours");
    EXPECT_TRUE(palette.colors.empty());
}

// A file parseAse must refuse, with the exact AseError it must give.
struct HostileCase {
    const char* name;
    std::string bytes;
    AseError error;
};

// Each refused whole; none is read past its end (the sanitizer build watches that).
TEST(AseImport, HostileFilesAreNoPalette) {
    // The cases pin the order of checks. Anything under twelve bytes is ShortHeader before the
    // signature is looked at, and the version must be exactly 1.0. A count of 0xFFFFFFFF with
    // nothing after is CountBeyondFile, while a count of two with one block present is
    // TruncatedBlock. A block's six-byte head that is cut short or absent is TruncatedBlock, and a
    // length reaching past the end is BlockOverrunsFile. The three cuts of kSmallPalette show
    // both: 1 and 6 bytes off the group end, and 7 bytes, which reaches into the last colour.
    const HostileCase cases[] = {
        {"empty", "", AseError::ShortHeader},
        {"signature cut short", "ASE", AseError::ShortHeader},
        {"header cut short", byteString({'A', 'S', 'E', 'F', 0x00, 0x01, 0x00}), AseError::ShortHeader},
        {"count cut short", byteString({'A', 'S', 'E', 'F', 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}),
         AseError::ShortHeader},
        {"wrong signature", byteString({'A', 'S', 'E', 'X', 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
         AseError::WrongSignature},
        {"version 2.0", byteString({'A', 'S', 'E', 'F', 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
         AseError::WrongVersion},
        {"version 1.1", byteString({'A', 'S', 'E', 'F', 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}),
         AseError::WrongVersion},
        {"count of four thousand million",
         byteString({'A', 'S', 'E', 'F', 0x00, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
         AseError::CountBeyondFile},
        {"count larger than the blocks present", header(2) + grayBlock('x', kHalf), AseError::TruncatedBlock},
        {"block length overrunning the file",
         header(1) + byteString({0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 'x', 0x00, 0x00}),
         AseError::BlockOverrunsFile},
        {"block length of four thousand million",
         header(1) + byteString({0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x02}),
         AseError::BlockOverrunsFile},
        // Three bytes for a name of two code units.
        {"odd name length in bytes",
         header(1) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x02, 0x00, 'x', 0x00}),
         AseError::BadNameLength},
        {"name of no code units", header(1) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00}),
         AseError::BadNameLength},
        {"name longer than its block",
         header(1) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x04, 0xFF, 0xFF, 0x00, 0x00}),
         AseError::BadNameLength},
        {"group block without room for its name length",
         header(1) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x00}), AseError::BlockLengthDisagrees},
        {"missing zero terminator",
         header(1) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x00, 'A', 0x00, 'B'}),
         AseError::NameWithoutTerminator},
        {"group start longer than its name",
         header(1) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}),
         AseError::BlockLengthDisagrees},
        {"NaN float", header(1) + grayBlock('x', 0x7FC00000), AseError::NotFiniteValue},
        {"infinite float", header(1) + grayBlock('x', 0xFF800000), AseError::NotFiniteValue},
        {"group end without a group", header(1) + kGroupEnd, AseError::UnbalancedGroupEnd},
        {"second group end",
         header(3) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00}) + kGroupEnd +
             kGroupEnd,
         AseError::UnbalancedGroupEnd},
        {"group end with a length",
         header(2) + byteString({0xC0, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00}) +
             byteString({0xC0, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00}),
         AseError::BlockLengthDisagrees},
        {"unknown model",
         header(1) + byteString({0x00, 0x01, 0x00, 0x00, 0x00, 0x10, 0x00, 0x02, 0x00, 'x',  0x00,
                                 0x00, 'H',  'S',  'B',  ' ',  0x3F, 0x00, 0x00, 0x00, 0x00, 0x02}),
         AseError::UnknownColorModel},
        {"model in lower case",
         header(1) + byteString({0x00, 0x01, 0x00, 0x00, 0x00, 0x10, 0x00, 0x02, 0x00, 'x',  0x00,
                                 0x00, 'g',  'r',  'a',  'y',  0x3F, 0x00, 0x00, 0x00, 0x00, 0x02}),
         AseError::UnknownColorModel},
        {"colour block with a name only",
         header(1) + byteString({0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, 0x00}),
         AseError::BlockLengthDisagrees},
        // RGB with two floats and the type.
        {"colour block too short for its floats",
         header(1) +
             byteString({0x00, 0x01, 0x00, 0x00, 0x00, 0x14, 0x00, 0x02, 0x00, 'x',  0x00, 0x00, 'R',
                         'G',  'B',  ' ',  0x3F, 0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x02}),
         AseError::BlockLengthDisagrees},
        {"colour block longer than its content",
         header(1) + byteString({0x00, 0x01, 0x00, 0x00, 0x00, 0x12, 0x00, 0x02, 0x00, 'x',  0x00, 0x00,
                                 'G',  'r',  'a',  'y',  0x3F, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00}),
         AseError::BlockLengthDisagrees},
        {"bytes after the counted blocks", header(1) + grayBlock('x', kHalf) + byteString({0x00}),
         AseError::BytesAfterBlocks},
        {"the small palette cut by a byte", kSmallPalette.substr(0, kSmallPalette.size() - 1),
         AseError::TruncatedBlock},
        {"the small palette cut inside its last colour", kSmallPalette.substr(0, kSmallPalette.size() - 7),
         AseError::BlockOverrunsFile},
        {"the small palette without its last block", kSmallPalette.substr(0, kSmallPalette.size() - 6),
         AseError::TruncatedBlock},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // parseAse alone must give the exact reason. Among the name cases, an odd byte length,
        // zero code units or a unit count past the block is BadNameLength. A block length that
        // disagrees with its name or with the model's float count is BlockLengthDisagrees.
        EXPECT_EQ(parseAse(c.bytes).error, c.error);
        for (const char* fileName : {"x.ase", "palette"}) {
            SCOPED_TRACE(fileName);
            // Each file is imported under an .ase name and under an extension-free one.
            const PaletteImport palette = importPalette(c.bytes, fileName);
            // Only the bytes that begin with the signature say what they are without the extension.
            if (std::string_view(fileName) == "palette" && !c.bytes.starts_with("ASEF"))
                continue;
            // Under the .ase name even bytes without the signature are reported as ASE, so the
            // refusal text comes from the ASE reader.
            EXPECT_EQ(palette.format, PaletteFormat::Ase);
            // The import error is the refusal's description behind a fixed prefix, and a refused
            // file leaves no colours and a zero total.
            EXPECT_EQ(palette.error, "not a palette: " + std::string(describeAseError(c.error)));
            EXPECT_TRUE(palette.colors.empty());
            EXPECT_EQ(palette.totalColors, 0u);
        }
    }
}

// None describes as empty text; one refusal's wording is pinned exactly.
TEST(AseImport, EveryErrorHasItsOwnLine) {
    EXPECT_EQ(describeAseError(AseError::None), "");
    EXPECT_EQ(describeAseError(AseError::UnbalancedGroupEnd), "a group end without a group");
}

// A set titled 海 whose first colours need rounding; the rest stays white.
ColorSet exportedSet() {
    // 127.5 and 254.5 sit exactly halfway and 0.4 lies below half, so export must round them to
    // 128, 0 and 255, the #8000FF in the first swatch name; colours after the second keep the
    // default white.
    ColorSet set;
    set.setColors[0] = {127.5, 0.4, 254.5};
    set.setColors[1] = {12, 200, 99};
    // The title is kept as code page 932 bytes and exported as the group name.
    set.setTitle = cp932("海");
    return set;
}

TEST(AseExport, BytesOfTheHeadTheGroupAndTheFirstColours) {
    // The block count 12 is one group start, ten colours and one group end. Each swatch is named 色
    // with its 1-based number and hex code. Its RGB is stored as the rounded 8-bit value divided
    // by 255, with the normal type.
    const std::string bytes = exportPalette(exportedSet(), PaletteFormat::Ase);
    // clang-format off
    const std::string head = byteString({
        'A', 'S', 'E', 'F', 0x00, 0x01, 0x00, 0x00,  // version 1.0
        0x00, 0x00, 0x00, 0x0C,                      // group start, ten colours, group end
        // group "海"
        0xC0, 0x01, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x6D, 0x77, 0x00, 0x00,
        // "色1 #8000FF": eleven code units with the zero; 128/255, 0, 1; normal
        0x00, 0x01, 0x00, 0x00, 0x00, 0x2A, 0x00, 0x0B,
        0x82, 0x72, 0x00, 0x31, 0x00, 0x20, 0x00, 0x23, 0x00, 0x38, 0x00, 0x30, 0x00, 0x30, 0x00, 0x30,
        0x00, 0x46, 0x00, 0x46, 0x00, 0x00,
        'R', 'G', 'B', ' ', 0x3F, 0x00, 0x80, 0x81, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x80, 0x00, 0x00, 0x00, 0x02,
        // "色2 #0CC863": 12/255, 200/255, 99/255
        0x00, 0x01, 0x00, 0x00, 0x00, 0x2A, 0x00, 0x0B,
        0x82, 0x72, 0x00, 0x32, 0x00, 0x20, 0x00, 0x23, 0x00, 0x30, 0x00, 0x43, 0x00, 0x43, 0x00, 0x38,
        0x00, 0x36, 0x00, 0x33, 0x00, 0x00,
        'R', 'G', 'B', ' ', 0x3D, 0x40, 0xC0, 0xC1, 0x3F, 0x48, 0xC8, 0xC9, 0x3E, 0xC6, 0xC6, 0xC7, 0x00, 0x02,
    });
    // clang-format on
    // 12 + 12 for the group, nine colours of 48 bytes, "色10 ..." of 50, the group end of 6.
    ASSERT_EQ(bytes.size(), 512u);
    // A colour block is a 6-byte head plus 42: 2 for the unit count, 22 for eleven code units, 4
    // for the model, 12 for three floats and 2 for the type; the tenth name has one more unit,
    // giving 44 + 6 = 50.
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // "色10 #FFFFFF" has twelve code units with the zero.
    // clang-format off
    const std::string last = byteString({
        0x00, 0x01, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x0C,
        0x82, 0x72, 0x00, 0x31, 0x00, 0x30, 0x00, 0x20, 0x00, 0x23, 0x00, 0x46, 0x00, 0x46, 0x00, 0x46,
        0x00, 0x46, 0x00, 0x46, 0x00, 0x46, 0x00, 0x00,
        'R', 'G', 'B', ' ', 0x3F, 0x80, 0x00, 0x00, 0x3F, 0x80, 0x00, 0x00, 0x3F, 0x80, 0x00, 0x00, 0x00, 0x02,
    });
    // clang-format on
    EXPECT_EQ(bytes.substr(512 - 6 - last.size()), last + kGroupEnd);
    // parsePaletteFormat maps the lower-case name to the format exportPalette was given.
    EXPECT_EQ(parsePaletteFormat("ase"), PaletteFormat::Ase);
}

TEST(AseExport, ImportedAgainGivesTheSetColoursAndTitle) {
    ColorSet set = exportedSet();
    // Fractions are rounded before export: 0.49 → 0, 254.51 → 255, 3.5 → 4, and 77.7, 88.8, 99.9 →
    // 78, 89, 100. Whole values come back unchanged because export stores n/255 and import scales
    // and rounds that back to n.
    const ColorTriple fractions[] = {{0.49, 254.51, 3.5}, {1, 2, 3},       {250, 128, 7}, {77.7, 88.8, 99.9},
                                     {0, 0, 0},           {255, 255, 255}, {17, 34, 51},  {200, 100, 50}};
    for (std::size_t i = 0; i < 8; ++i)
        set.setColors[i + 2] = fractions[i];
    const std::vector<ColorTriple> rounded = {{128, 0, 255}, {12, 200, 99}, {0, 255, 4}, {1, 2, 3},
                                              {250, 128, 7}, {78, 89, 100}, {0, 0, 0},   {255, 255, 255},
                                              {17, 34, 51},  {200, 100, 50}};
    const PaletteImport palette = importPalette(exportPalette(set, PaletteFormat::Ase), "x.ase");
    EXPECT_EQ(palette.error, "");
    EXPECT_EQ(palette.colors, rounded);
    EXPECT_EQ(palette.title, cp932("海"));
    // An exported file holds only in-range RGB swatches, so importing it raises no warning.
    EXPECT_TRUE(palette.warnings.empty());
}

TEST(AseExport, PlaceholderTitleStaysAsItIs) {
    // A default ColorSet carries the placeholder title, which survives export and import unchanged
    // rather than being treated as no title; its ten colours are white.
    const ColorSet set;
    const PaletteImport palette = importPalette(exportPalette(set, PaletteFormat::Ase), "x.ase");
    EXPECT_EQ(palette.error, "");
    EXPECT_EQ(palette.title, kSetTitlePlaceholder);
    ASSERT_EQ(palette.colors.size(), 10u);
    EXPECT_EQ(palette.colors[9], (ColorTriple{255, 255, 255}));
}

TEST(AseText, Utf16BothWays) {
    // A four-byte UTF-8 sequence becomes a surrogate pair, and the pair converts back to the same
    // bytes.
    EXPECT_EQ(utf8ToUtf16("a色\xF0\x9F\x8E\xA8"), (std::u16string{u'a', 0x8272, 0xD83C, 0xDFA8}));
    // Bad UTF-8 is replaced, not refused: a stray continuation byte gives one U+FFFD, and a
    // three-byte sequence cut after two bytes at the end gives one U+FFFD per byte.
    EXPECT_EQ(utf8ToUtf16("a\x80"
                          "b\xE8\x89"),
              (std::u16string{u'a', 0xFFFD, u'b', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', 0x8272, 0xD83C, 0xDFA8}), "a色\xF0\x9F\x8E\xA8");
    // The UTF-16 direction refuses instead: a low surrogate with no high one before it, or a high
    // surrogate at the end, yields no string at all.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xDFA8, u'a'}), std::nullopt);
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', 0xD83C}), std::nullopt);
}

}  // namespace
}  // namespace chromavo
