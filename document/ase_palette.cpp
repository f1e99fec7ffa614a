/*
 * Reads and writes swatch exchange palettes: a 12-byte header holding the "ASEF" signature,
 * version 1.0 and a block count, then blocks of a big-endian type, a 32-bit length and a body.
 * parseAse walks the counted blocks with one Cursor per body, collecting group names and swatches.
 * It stops at the first error, which it records in the result's error field; what was read before
 * the error stays in the result. aseSwatchToSrgb turns a swatch's model values into 0..255 RGB,
 * flagging clipped and approximate results. writeAse emits one group of RGB swatches, and the two
 * UTF converters move names between the file's UTF-16 and UTF-8.
 */
#include "document/ase_palette.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "colour/accessibility.h"

namespace chromavo {

namespace {

constexpr std::string_view kSignature = "ASEF";
constexpr std::uint16_t kGroupStart = 0xC001;
constexpr std::uint16_t kGroupEnd = 0xC002;
constexpr std::uint16_t kColorEntry = 0x0001;
constexpr std::size_t kHeaderBytes = 12;
// Type and length: the least a block can take.
constexpr std::size_t kBlockHeadBytes = 6;
// Put in place of each byte that utf8ToUtf16 cannot decode.
constexpr char16_t kReplacement = 0xFFFD;

struct ModelName {
    std::string_view code;
    AseColorModel model;
};

// Model codes are four bytes, padded with a space where the name is shorter.
constexpr std::array<ModelName, 4> kModels = {{
    {"RGB ", AseColorModel::Rgb},
    {"Gray", AseColorModel::Gray},
    {"CMYK", AseColorModel::Cmyk},
    {"LAB ", AseColorModel::Lab},
}};

// Big-endian fields taken off the front of a slice of the file; a field that is not all there is refused,
// never read.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : m_bytes(bytes) {}

    std::size_t remaining() const { return m_bytes.size(); }

    // On a short slice nothing is consumed and `out` is left untouched, so a failed read leaves
    // the cursor where it was.
    bool take(std::size_t count, std::string_view& out) {
        if (count > m_bytes.size())
            return false;
        out = m_bytes.substr(0, count);
        m_bytes.remove_prefix(count);
        return true;
    }

    bool u16(std::uint16_t& value) {
        std::string_view b;
        if (!take(2, b))
            return false;
        // Big-endian: the bytes 0x01 0x02 give 0x0102.
        value = static_cast<std::uint16_t>((byte(b, 0) << 8) | byte(b, 1));
        return true;
    }

    bool u32(std::uint32_t& value) {
        std::string_view b;
        if (!take(4, b))
            return false;
        value = (byte(b, 0) << 24) | (byte(b, 1) << 16) | (byte(b, 2) << 8) | byte(b, 3);
        return true;
    }

    bool f32(float& value) {
        std::uint32_t bits = 0;
        if (!u32(bits))
            return false;
        // The 32 bits are reinterpreted, not converted, so NaN and infinities come through as such
        // for the caller to check.
        value = std::bit_cast<float>(bits);
        return true;
    }

private:
    static std::uint32_t byte(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

    std::string_view m_bytes;
};

// The name at the front of a group or colour block: its length in code units (terminating zero included),
// then the units.
AseError readName(Cursor& block, std::u16string& name) {
    std::uint16_t units = 0;
    // A block too short even for the length field is reported as a length mismatch, not as a bad
    // name.
    if (!block.u16(units))
        return AseError::BlockLengthDisagrees;
    std::string_view bytes;
    // units counts UTF-16 code units, two bytes each, so a length of 5 (four units and the zero)
    // needs 10 bytes.
    if (units == 0 || !block.take(std::size_t{units} * 2, bytes))
        return AseError::BadNameLength;
    name.clear();
    name.reserve(units);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        name.push_back(static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                             static_cast<unsigned char>(bytes[i + 1])));
    }
    // units is at least 1 here, so back() has an element; the zero is checked and then dropped
    // from the stored name.
    if (name.back() != 0)
        return AseError::NameWithoutTerminator;
    name.pop_back();
    return AseError::None;
}

AseError readSwatch(Cursor& block, AseSwatch& swatch) {
    if (const AseError error = readName(block, swatch.name); error != AseError::None)
        return error;
    std::string_view code;
    if (!block.take(4, code))
        return AseError::BlockLengthDisagrees;
    const auto found =
        std::find_if(kModels.begin(), kModels.end(), [&](const ModelName& m) { return m.code == code; });
    if (found == kModels.end())
        return AseError::UnknownColorModel;
    swatch.model = found->model;
    const std::size_t count = aseValueCount(swatch.model);
    // The values and the colour type, exactly: a longer block would hide something this reader cannot place.
    if (block.remaining() != count * 4 + 2)
        return AseError::BlockLengthDisagrees;
    // The exact length check above means these reads cannot run short, so their results go
    // untested. RGB, for instance, needs 3 × 4 + 2 = 14 bytes.
    for (std::size_t i = 0; i < count; ++i) {
        block.f32(swatch.values[i]);
        if (!std::isfinite(swatch.values[i]))
            return AseError::NotFiniteValue;
    }
    block.u16(swatch.colorType);
    return AseError::None;
}

// `clamped` is only ever set, never cleared, so one flag collects every channel of a swatch.
double clampUnit(double value, bool& clamped) {
    if (value < 0 || value > 1) {
        clamped = true;
        return value < 0 ? 0 : 1;
    }
    return value;
}

double unitToChannel(double value) {
    // Half away from zero: 0.5 gives 127.5, then 128.
    return RoundHalfAway(value * 255);
}

void appendU16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

void appendU32(std::string& out, std::uint32_t value) {
    appendU16(out, value >> 16);
    appendU16(out, value & 0xFFFF);
}

// The name field: length in code units with the terminating zero, the units big-endian, the zero. A name
// too long for the field is cut where a pair would not be split.
std::string nameField(std::string_view utf8) {
    std::u16string name = utf8ToUtf16(utf8);
    // The length field is 16 bits and counts the terminating zero, so at most 0xFFFE units of text
    // fit.
    constexpr std::size_t kMaxUnits = 0xFFFE;
    if (name.size() > kMaxUnits) {
        std::size_t keep = kMaxUnits;
        // A high surrogate as the last kept unit would lose its partner; dropping it keeps 0xFFFD
        // units.
        if (name[keep - 1] >= 0xD800 && name[keep - 1] <= 0xDBFF)
            --keep;
        name.resize(keep);
    }
    std::string out;
    appendU16(out, static_cast<std::uint32_t>(name.size() + 1));
    for (const char16_t unit : name)
        appendU16(out, unit);
    appendU16(out, 0);
    return out;
}

void appendBlock(std::string& out, std::uint16_t type, const std::string& body) {
    appendU16(out, type);
    // The length covers the body only, not the six bytes of type and length.
    appendU32(out, static_cast<std::uint32_t>(body.size()));
    out += body;
}

}  // namespace

std::string_view describeAseError(AseError error) {
    switch (error) {
        case AseError::None:
            return {};
        case AseError::ShortHeader:
            return "the swatch exchange header is cut short";
        case AseError::WrongSignature:
            return "no \"ASEF\" signature";
        case AseError::WrongVersion:
            return "a swatch exchange version other than 1.0";
        case AseError::CountBeyondFile:
            return "more blocks counted than the file holds";
        case AseError::TruncatedBlock:
            return "a block is cut short";
        case AseError::BlockOverrunsFile:
            return "a block runs past the end of the file";
        case AseError::BlockLengthDisagrees:
            return "a block's length does not match its content";
        case AseError::BadNameLength:
            return "a swatch name of no length or longer than its block";
        case AseError::NameWithoutTerminator:
            return "a swatch name without its terminating zero";
        case AseError::UnknownColorModel:
            return "a colour model other than RGB, Gray, CMYK and LAB";
        case AseError::NotFiniteValue:
            return "a colour value that is not a finite number";
        case AseError::UnbalancedGroupEnd:
            return "a group end without a group";
        case AseError::BytesAfterBlocks:
            return "bytes after the counted blocks";
    }
    // Reached only for a value outside the enum.
    return "unreadable swatch exchange file";
}

std::size_t aseValueCount(AseColorModel model) {
    switch (model) {
        case AseColorModel::Gray:
            return 1;
        case AseColorModel::Cmyk:
            return 4;
        case AseColorModel::Rgb:
        case AseColorModel::Lab:
            return 3;
    }
    return 3;
}

bool hasAseSignature(std::string_view bytes) {
    return bytes.starts_with(kSignature);
}

AseFile parseAse(std::string_view bytes) {
    AseFile file;
    Cursor cursor(bytes);
    if (!hasAseSignature(bytes)) {
        // Bytes that are a proper prefix of the signature, none at all included, count as a short
        // header. "AS" is short; "XY" has the wrong signature.
        file.error = bytes.size() < kSignature.size() && kSignature.starts_with(bytes)
                         ? AseError::ShortHeader
                         : AseError::WrongSignature;
        return file;
    }
    std::string_view signature;
    // Cannot fail, because the signature check above already saw these four bytes.
    cursor.take(kSignature.size(), signature);
    std::uint16_t major = 0, minor = 0;
    std::uint32_t count = 0;
    if (!cursor.u16(major) || !cursor.u16(minor) || !cursor.u32(count)) {
        file.error = AseError::ShortHeader;
        return file;
    }
    if (major != 1 || minor != 0) {
        file.error = AseError::WrongVersion;
        return file;
    }
    // Each block takes at least its type and length, so the size bounds the count and with it the work.
    if (count > (bytes.size() - kHeaderBytes) / kBlockHeadBytes) {
        // A 30-byte file leaves 18 bytes after the 12-byte header, room for at most 3 blocks, so a
        // count of 4 ends here. The subtraction cannot wrap, since the header was read in full.
        file.error = AseError::CountBeyondFile;
        return file;
    }
    // Counts group starts not yet closed, so that a group end with none open is refused.
    std::size_t openGroups = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t type = 0;
        std::uint32_t length = 0;
        if (!cursor.u16(type) || !cursor.u32(length)) {
            file.error = AseError::TruncatedBlock;
            return file;
        }
        std::string_view body;
        if (!cursor.take(length, body)) {
            file.error = AseError::BlockOverrunsFile;
            return file;
        }
        // Each body gets its own Cursor, so parsing one block can never read into the next.
        Cursor block(body);
        AseError error = AseError::None;
        switch (type) {
            case kGroupStart: {
                std::u16string name;
                error = readName(block, name);
                // A group start holds only its name; any bytes after it make the block malformed.
                if (error == AseError::None && block.remaining() != 0)
                    error = AseError::BlockLengthDisagrees;
                if (error == AseError::None) {
                    // Group names are kept in file order, apart from the swatches.
                    file.groupNames.push_back(std::move(name));
                    ++openGroups;
                }
                break;
            }
            case kGroupEnd:
                if (length != 0) {
                    error = AseError::BlockLengthDisagrees;
                } else if (openGroups == 0) {
                    error = AseError::UnbalancedGroupEnd;
                } else {
                    --openGroups;
                }
                break;
            case kColorEntry: {
                AseSwatch swatch;
                error = readSwatch(block, swatch);
                if (error == AseError::None)
                    file.swatches.push_back(std::move(swatch));
                break;
            }
            default:
                // Unknown block types are skipped whole, since their length was already consumed,
                // and are only counted.
                ++file.skippedBlocks;
                break;
        }
        // The first bad block ends the parse; the groups and swatches read before it stay in the
        // result.
        if (error != AseError::None) {
            file.error = error;
            return file;
        }
    }
    // A group left open at the end is common in files from other programs and harmless: it is accepted.
    if (cursor.remaining() != 0)
        file.error = AseError::BytesAfterBlocks;
    return file;
}

AseSrgb aseSwatchToSrgb(const AseSwatch& swatch) {
    AseSrgb result;
    const auto& v = swatch.values;
    switch (swatch.model) {
        case AseColorModel::Rgb:
            result.color = {unitToChannel(clampUnit(v[0], result.clamped)),
                            unitToChannel(clampUnit(v[1], result.clamped)),
                            unitToChannel(clampUnit(v[2], result.clamped))};
            break;
        case AseColorModel::Gray: {
            const double grey = unitToChannel(clampUnit(v[0], result.clamped));
            result.color = {grey, grey, grey};
            break;
        }
        case AseColorModel::Cmyk: {
            const double c = clampUnit(v[0], result.clamped);
            const double m = clampUnit(v[1], result.clamped);
            const double y = clampUnit(v[2], result.clamped);
            const double k = clampUnit(v[3], result.clamped);
            // A plain formula with no colour profile, hence approximate: c = 0.2 and k = 0.5 give
            // 0.8 × 0.5 = 0.4, so red is 102.
            result.color = {unitToChannel((1 - c) * (1 - k)), unitToChannel((1 - m) * (1 - k)),
                            unitToChannel((1 - y) * (1 - k))};
            result.approximate = true;
            break;
        }
        case AseColorModel::Lab: {
            // The file's L runs 0..1 and is scaled to the 0..100 of CSS lab(), while a and b pass
            // as they are. This path sets neither the clamped nor the approximate flag.
            const IntTriple rgb = cssLabToSrgb8(ColorTriple{static_cast<double>(v[0]) * 100, v[1], v[2]});
            result.color = {static_cast<double>(rgb[0]), static_cast<double>(rgb[1]),
                            static_cast<double>(rgb[2])};
            break;
        }
    }
    return result;
}

std::string writeAse(std::string_view groupNameUtf8, const std::vector<AseEntry>& entries) {
    std::string out(kSignature);
    appendU16(out, 1);
    appendU16(out, 0);
    // The count includes the group start and the group end around the entries, so 3 swatches make
    // 5 blocks.
    appendU32(out, static_cast<std::uint32_t>(entries.size() + 2));
    appendBlock(out, kGroupStart, nameField(groupNameUtf8));
    for (const AseEntry& entry : entries) {
        std::string body = nameField(entry.nameUtf8);
        body += "RGB ";
        const IntTriple rgb = roundTriple(entry.color);
        for (const int channel : rgb) {
            // Channels are rounded and clipped to 0..255 before scaling, so 128 is stored as the
            // float nearest 128/255.
            const float value = static_cast<float>(static_cast<double>(std::clamp(channel, 0, 255)) / 255);
            appendU32(body, std::bit_cast<std::uint32_t>(value));
        }
        appendU16(body, kAseNormalColor);
        appendBlock(out, kColorEntry, body);
    }
    appendBlock(out, kGroupEnd, {});
    return out;
}

std::optional<std::string> utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unpaired surrogates make the whole conversion fail rather than being replaced.
        char32_t c = text[i];
        if (c >= 0xDC00 && c <= 0xDFFF)
            return std::nullopt;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return std::nullopt;
            // A pair such as D83D DE00 combines to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        // UTF-8 lengths: one byte below 0x80, two below 0x800, three below 0x10000 and four above.
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        char32_t least = 0;
        // Leads C0, C1 and F5 to FF, and stray continuation bytes, leave length at 0 and so are
        // invalid.
        if (lead < 0x80) {
            length = 1, c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, c = lead & 0x07, least = 0x10000;
        }
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // least rejects overlong forms: E0 80 80 decodes to 0, which fits in one byte. Surrogate
        // code points and values above 0x10FFFF are refused too.
        valid = valid && c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!valid) {
            out.push_back(kReplacement);
            // One replacement per bad byte, resuming at the next byte: a cut-off E2 82 at the end
            // gives two U+FFFD.
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            // 0x1F600 less 0x10000 is 0xF600, which splits into a high 0xD83D and a low 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return out;
}

}  // namespace chromavo
