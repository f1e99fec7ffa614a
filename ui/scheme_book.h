#pragma once

#include <QByteArray>
#include <optional>

#include "colour/accessibility.h"
#include "document/color_set.h"
#include "scheme/page_computation.h"

namespace chromavo {

// How the scheme book shows its colours: the notation of the values, and a colour-vision simulation for the
// swatches (the values stay the real ones).
struct BookOptions {
    CoordMode notation = CoordMode::Hsb;
    std::optional<VisionDeficiency> simulation;
    int severityTenths = 10;
};

// 配色ブック: the colour set as an A4 landscape PDF for a client or a print shop. Page 1 holds the set's
// title and author and its ten colours; then one page per scheme page with its title and author, the pair
// and the trio as large swatches in the checker's order with their values and hue differences, and the
// page's legibility table. Swatches are filled rectangles of the exact 8-bit colours; the texts are in
// IPAPGothic, embedded and extractable. The pages are those the checker shows once opened (every
// adjustment fitted to the set colours). Nothing when the PDF cannot be made.
std::optional<QByteArray> makeSchemeBook(const ColorSet& set, const BookOptions& options);

}  // namespace chromavo
