#pragma once

#include <array>
#include <optional>
#include <vector>

#include "colour/legibility.h"
#include "document/color_set.h"
#include "scheme/page_computation.h"

// The legibility measures of the scheme pages: for each pair of positions whose colours a viewer must tell
// apart, the measures of the colours as the scheme checker paints them.

namespace chromavo {

// The two-colour scheme, then the three-colour scheme's left and centre, centre and right, left and right.
struct ComparedPair {
    int first;
    int second;
};
inline constexpr std::array<ComparedPair, 4> kComparedPairs{{{S2L, S2R}, {S3L, S3C}, {S3C, S3R}, {S3L, S3R}}};

// The colours of the page's positions as the checker paints them; nothing where no colour is chosen.
using ShownColours = std::array<std::optional<IntTriple>, kSlotCount>;
ShownColours shownColours(const SchemeWork& work);

// The measures of each compared pair whose two positions both have a colour.
using PageMeasures = std::array<std::optional<PairMeasures>, kComparedPairs.size()>;
PageMeasures measurePage(const ShownColours& colours, int severityTenths);

struct PageAudit {
    ShownColours colours;
    PageMeasures pairs;
};

// Every page in use, as the checker shows it once opened (every adjustment fitted to the set colours).
std::vector<PageAudit> auditColorSet(ColorSet set, int severityTenths);

}  // namespace chromavo
