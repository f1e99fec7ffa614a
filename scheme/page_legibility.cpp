/*
 * Turns the checker's work arrays into the colours it paints, and measures each compared pair of
 * them at the given severity. auditColorSet works on its own copy of the set. After normalising,
 * it makes each page current, recomputes it with no position chosen, and records that page's
 * colours and pair measures.
 */
#include "scheme/page_legibility.h"

#include "colour/device_color.h"

namespace chromavo {

ShownColours shownColours(const SchemeWork& work) {
    ShownColours colours;
    for (std::size_t p = 0; p < kSlotCount; ++p) {
        // Only a colour number of 1 or more gives a painted colour; 0 leaves the position empty.
        if (work.shownColors[p] >= 1) {
            const DeviceColor painted = truncatedDeviceColor(work.adjustedRgb[p]);
            colours[p] = IntTriple{deviceRed(painted), deviceGreen(painted), deviceBlue(painted)};
        }
    }
    return colours;
}

PageMeasures measurePage(const ShownColours& colours, int severityTenths) {
    // Each position's colour is seen once in every view, then measured against its partners.
    std::array<std::optional<SeenColour>, kSlotCount> seen;
    for (std::size_t p = 0; p < kSlotCount; ++p) {
        if (colours[p])
            seen[p] = seenColour(measuredColour(*colours[p]), severityTenths);
    }
    PageMeasures measures;
    for (std::size_t i = 0; i < kComparedPairs.size(); ++i) {
        const std::optional<SeenColour>& a = seen[static_cast<std::size_t>(kComparedPairs[i].first)];
        const std::optional<SeenColour>& b = seen[static_cast<std::size_t>(kComparedPairs[i].second)];
        // If either position of a pair is empty, that pair's measure stays empty.
        if (a && b)
            measures[i] = measureSeenPair(*a, *b);
    }
    return measures;
}

std::vector<PageAudit> auditColorSet(ColorSet set, int severityTenths) {
    SchemeWork work;
    normalisePages(set, work);
    std::vector<PageAudit> pages;
    pages.reserve(static_cast<std::size_t>(set.pageCount));
    for (int i = 0; i < set.pageCount; ++i) {
        set.currentPage = i;
        recomputePage(set, work, kNoSlot, CoordMode::Hsb);
        PageAudit audit;
        audit.colours = shownColours(work);
        audit.pairs = measurePage(audit.colours, severityTenths);
        pages.push_back(audit);
    }
    return pages;
}

}  // namespace chromavo
