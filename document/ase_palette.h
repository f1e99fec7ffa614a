#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/color_triple.h"

namespace chromavo {

// Why bytes are not an Adobe swatch exchange file (.ase). Every field is big-endian; the reader never looks
// past the last byte.
enum class AseError {
    None,
    // Fewer than the twelve bytes of signature, version and block count.
    ShortHeader,
    // Not "ASEF".
    WrongSignature,
    // Not version 1.0.
    WrongVersion,
    // More blocks claimed than the bytes could hold even if each were empty.
    CountBeyondFile,
    // Fewer than the six bytes of a block's type and length left.
    TruncatedBlock,
    // A block's length runs past the end of the file.
    BlockOverrunsFile,
    // A group or colour block whose length is not what its name and values take.
    BlockLengthDisagrees,
    // A name of no code units, or one longer than its block.
    BadNameLength,
    // A name whose last code unit is not zero.
    NameWithoutTerminator,
    // A colour model other than "RGB ", "Gray", "CMYK" and "LAB ".
    UnknownColorModel,
    // A value that is not a number or is infinite.
    NotFiniteValue,
    // A group end with no group open.
    UnbalancedGroupEnd,
    // Bytes left after the blocks the file counts.
    BytesAfterBlocks,
};

// One short English line for a refusal; empty for AseError::None.
std::string_view describeAseError(AseError error);

enum class AseColorModel { Rgb, Gray, Cmyk, Lab };

// How many values a colour of the model carries: RGB 3, Gray 1, CMYK 4, LAB 3.
std::size_t aseValueCount(AseColorModel model);

// The colour type stored after the values.
inline constexpr std::uint16_t kAseGlobalColor = 0;
inline constexpr std::uint16_t kAseSpotColor = 1;
inline constexpr std::uint16_t kAseNormalColor = 2;

struct AseSwatch {
    // Without its terminating zero.
    std::u16string name;
    AseColorModel model = AseColorModel::Rgb;
    // RGB, Gray and CMYK 0..1; LAB as L 0..1 for 0..100 and a, b as they are. Unused places are 0.
    std::array<float, 4> values{};
    std::uint16_t colorType = kAseNormalColor;
};

struct AseFile {
    AseError error = AseError::None;
    // Every colour block in file order, groups flattened.
    std::vector<AseSwatch> swatches;
    // The names of the group starts in file order, without their terminating zeros.
    std::vector<std::u16string> groupNames;
    // Blocks of a type other than group start, group end and colour, passed over.
    std::size_t skippedBlocks = 0;

    bool ok() const { return error == AseError::None; }
};

// Whether the bytes begin with "ASEF".
bool hasAseSignature(std::string_view bytes);

// Reads the blocks; on a refusal the error is set and the lists hold what came before it.
AseFile parseAse(std::string_view bytes);

// A swatch as whole sRGB channels 0..255: RGB and Gray exactly (value × 255, rounded half away from zero),
// LAB through CSS Lab (D50), CMYK by the plain formula without a colour profile.
struct AseSrgb {
    ColorTriple color;
    // An RGB, Gray or CMYK value lay outside 0..1.
    bool clamped = false;
    // The colour is a guess: CMYK without a profile.
    bool approximate = false;
};

AseSrgb aseSwatchToSrgb(const AseSwatch& swatch);

struct AseEntry {
    std::string nameUtf8;
    ColorTriple color;
};

// One group named `groupNameUtf8` holding each entry as a normal RGB colour of its rounded channels / 255,
// then the group end. Invalid UTF-8 in a name becomes U+FFFD.
std::string writeAse(std::string_view groupNameUtf8, const std::vector<AseEntry>& entries);

// UTF-16 to UTF-8; nothing for an unpaired surrogate.
std::optional<std::string> utf16ToUtf8(std::u16string_view text);

// UTF-8 to UTF-16; each byte that is not part of a well-formed character becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);

}  // namespace chromavo
