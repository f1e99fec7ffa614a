#pragma once

#include <array>
#include <string>
#include <string_view>

#include "colour/color_triple.h"

namespace chromavo {

inline constexpr int kSetColorCount = 10;
inline constexpr int kMaxPages = 100;
inline constexpr int kSlotCount = 5;
// Longest text of the colour set, in code page 932 bytes.
inline constexpr std::size_t kMaxTextBytes = 254;

// The five positions of a scheme page, in file and array order: the pair's left and right, the trio's left,
// centre and right; kNoSlot where no position is meant.
inline constexpr int S2L = 0;
inline constexpr int S2R = 1;
inline constexpr int S3L = 2;
inline constexpr int S3C = 3;
inline constexpr int S3R = 4;
inline constexpr int kNoSlot = -1;

// dH in degrees, dS and dB in percentage points; (0, 0, 0) is no adjustment.
using FineAdjust = ColorTriple;

// Placeholders, code page 932 bytes.
extern const std::string kSetAuthorPlaceholder;
extern const std::string kSetTitlePlaceholder;
extern const std::string kPageAuthorPlaceholder;
extern const std::string kPageTitlePlaceholder;

struct SchemePage {
    std::string pageAuthor;
    std::string pageTitle;
    std::array<int, kSlotCount> slotColor{};
    std::array<FineAdjust, kSlotCount> fineAdjust{};

    // Placeholders, colour number 0 everywhere and no adjustment.
    void reset();

    friend bool operator==(const SchemePage&, const SchemePage&) = default;
};

struct ColorSet {
    std::array<ColorTriple, kSetColorCount> setColors{};
    std::array<double, kSetColorCount> setColorHue{};
    std::string setAuthor;
    std::string setTitle;
    std::array<SchemePage, kMaxPages> pages{};
    int pageCount = 0;
    int currentPage = 0;

    bool colorSetDirty = false;
    bool schemeDataDirty = false;
    bool schemeEdited = false;
    bool schemeRefreshRun = false;

    ColorSet();

    // Full reset: white set colours, placeholders, no pages, all flags clear. The caller empties the set's
    // path.
    void reset();
    // Empties the pages and clears the three change flags; set colours, set texts and the refresh flag stay.
    void clearSchemeData();
    void resetPages();
    // Takes the colours, hues, texts, pages, pageCount and currentPage of `other`; the four flags stay as
    // they are.
    void replaceContent(ColorSet&& other);
};

// Cuts a code page 932 text to at most `limit` bytes without splitting a double-byte character.
std::string cutText(std::string_view text, std::size_t limit = kMaxTextBytes);

}  // namespace chromavo
