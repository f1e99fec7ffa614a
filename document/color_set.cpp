/*
 * Holds the four placeholder texts, the reset and transfer operations of a colour set and its
 * scheme pages, and a byte-limited cut for code page 932 text. The constructor and reset both end
 * in resetPages, so every one of the hundred pages gets its placeholders again, not only the first
 * pageCount of them. clearSchemeData does the same to the pages while keeping the set colours and
 * texts. cutText treats a lead byte and the byte after it as one unit.
 */
#include "document/color_set.h"

#include <utility>

#include "document/cp932.h"

namespace chromavo {

// 色セットの作者氏名を入力して下さい
const std::string kSetAuthorPlaceholder =
    "\x90\x46\x83\x5A\x83\x62\x83\x67\x82\xCC\x8D\xEC\x8E\xD2\x8E\x81\x96\xBC\x82\xF0\x93\xFC\x97\xCD\x82\xB5"
    "\x82\xC4\x89\xBA\x82\xB3\x82\xA2";
// 色セットの名称、用途、季節などを入力して下さい
const std::string kSetTitlePlaceholder =
    "\x90\x46\x83\x5A\x83\x62\x83\x67\x82\xCC\x96\xBC\x8F\xCC\x81\x41\x97\x70\x93\x72\x81\x41\x8B\x47\x90\xDF"
    "\x82\xC8\x82\xC7\x82\xF0\x93\xFC\x97\xCD\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82\xA2";
// 配色の作者氏名を入力して下さい
const std::string kPageAuthorPlaceholder =
    "\x94\x7A\x90\x46\x82\xCC\x8D\xEC\x8E\xD2\x8E\x81\x96\xBC\x82\xF0\x93\xFC\x97\xCD\x82\xB5\x82\xC4\x89\xBA"
    "\x82\xB3\x82\xA2";
// 配色の名称、用途、季節などを入力して下さい
const std::string kPageTitlePlaceholder =
    "\x94\x7A\x90\x46\x82\xCC\x96\xBC\x8F\xCC\x81\x41\x97\x70\x93\x72\x81\x41\x8B\x47\x90\xDF\x82\xC8\x82\xC7"
    "\x82\xF0\x93\xFC\x97\xCD\x82\xB5\x82\xC4\x89\xBA\x82\xB3\x82\xA2";

void SchemePage::reset() {
    pageAuthor = kPageAuthorPlaceholder;
    pageTitle = kPageTitlePlaceholder;
    slotColor.fill(0);
    fineAdjust.fill(FineAdjust{});
}

ColorSet::ColorSet() {
    reset();
}

void ColorSet::reset() {
    setColors.fill(ColorTriple{255, 255, 255});
    setColorHue.fill(0);
    schemeRefreshRun = schemeDataDirty = schemeEdited = colorSetDirty = false;
    pageCount = currentPage = 0;
    setAuthor = kSetAuthorPlaceholder;
    setTitle = kSetTitlePlaceholder;
    resetPages();
}

void ColorSet::clearSchemeData() {
    schemeDataDirty = schemeEdited = colorSetDirty = false;
    pageCount = currentPage = 0;
    resetPages();
}

void ColorSet::resetPages() {
    for (SchemePage& page : pages)
        page.reset();
}

// The colour and hue arrays are copied and the strings and pages moved, so the texts and pages of
// other are left valid but unspecified.
void ColorSet::replaceContent(ColorSet&& other) {
    setColors = other.setColors;
    setColorHue = other.setColorHue;
    setAuthor = std::move(other.setAuthor);
    setTitle = std::move(other.setTitle);
    pages = std::move(other.pages);
    pageCount = other.pageCount;
    currentPage = other.currentPage;
}

std::string cutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit)
        return std::string(text);
    std::size_t end = 0;
    while (end < text.size()) {
        // A lead byte that is the last byte of the text has no partner and counts as one byte.
        // Example, limit 2 and the bytes A, lead, trail: A fits, then 1 + 2 > 2 stops the walk,
        // giving just A rather than half a character.
        const std::size_t width =
            (isCp932LeadByte(static_cast<unsigned char>(text[end])) && end + 1 < text.size()) ? 2 : 1;
        if (end + width > limit)
            break;
        end += width;
    }
    return std::string(text.substr(0, end));
}

}  // namespace chromavo
