/*
 * Builds the plain-text report of a colour set. writeReport works on its own copy of the set,
 * brings every page's adjustments to their applied values, then recomputes each page from
 * firstPage on and has a ReportWriter append one block per page. ReportWriter only accumulates
 * bytes in m_bytes, so writeHeader must come before the writePage calls, whose blocks appear in
 * call order. Labels are fixed code page 932 byte strings, colour values are ASCII, and each line
 * ends in CR LF.
 */
#include "output/report_writer.h"

#include <algorithm>

#include <cstdio>
#include <string_view>

#include "colour/complements.h"

namespace chromavo {

namespace {

// The labels in code page 932, each followed by " : ".
// 色セットの作成者
const std::string kSetAuthorLabel =
    "\x90\x46\x83\x5A\x83\x62\x83\x67\x82\xCC\x8D\xEC\x90\xAC\x8E\xD2"
    " : ";
// 色セットの名称など
const std::string kSetTitleLabel =
    "\x90\x46\x83\x5A\x83\x62\x83\x67\x82\xCC\x96\xBC\x8F\xCC\x82\xC8\x82\xC7"
    " : ";
// 配色のページ
const std::string kPageNumberLabel =
    "\x94\x7A\x90\x46\x82\xCC\x83\x79\x81\x5B\x83\x57"
    " : ";
// 配色の作成者
const std::string kPageAuthorLabel =
    "\x94\x7A\x90\x46\x82\xCC\x8D\xEC\x90\xAC\x8E\xD2"
    " : ";
// 配色の名称など
const std::string kPageTitleLabel =
    "\x94\x7A\x90\x46\x82\xCC\x96\xBC\x8F\xCC\x82\xC8\x82\xC7"
    " : ";

constexpr std::string_view kNewline = "\r\n";
// 78 hyphens plus CR LF, 80 bytes per separator.
const std::string kSeparator = std::string(78, '-') + std::string(kNewline);

// A text as printf's %s gives it: up to its first NUL byte.
std::string_view upToNul(const std::string& text) {
    // find yields npos when there is no NUL, and substr then keeps the whole text; "ab\0c" gives
    // "ab".
    return std::string_view(text).substr(0, text.find('\0'));
}

// snprintf cuts at the buffer and NUL-terminates; "%3d" with 7 gives "  7".
std::string formatInt(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// "HSB(%3d, %3d, %3d)", "RGB(%3d, %3d, %3d)" or "Web( #RRGGBB )".
std::string notation(CoordMode coordMode, const SchemeWork& work, int slot) {
    // Any mode other than Hsb or Rgb takes the Web label of the adjusted RGB. Unlike the on-screen
    // coordinate label, no spaces stand inside the parentheses.
    if (coordMode != CoordMode::Hsb && coordMode != CoordMode::Rgb)
        return FormatWebLabel(work.adjustedRgb[slot]);
    const bool hsb = coordMode == CoordMode::Hsb;
    const IntTriple v = roundTriple(hsb ? work.adjustedHsb[slot] : work.adjustedRgb[slot]);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s(%3d, %3d, %3d)", hsb ? "HSB" : "RGB", v[0], v[1], v[2]);
    return buffer;
}

}  // namespace

ReportWriter::ReportWriter(CoordMode coordMode) : m_coordMode(coordMode) {}

std::string ReportWriter::fileName(CoordMode coordMode) {
    if (coordMode == CoordMode::Hsb)
        return "配色データ_HSB.txt";
    if (coordMode == CoordMode::Rgb)
        return "配色データ_RGB.txt";
    return "配色データ_Web.txt";
}

void ReportWriter::writeHeader(const ColorSet& set) {
    ((m_bytes += kSetAuthorLabel) += upToNul(set.setAuthor)) += kNewline;
    ((m_bytes += kSetTitleLabel) += upToNul(set.setTitle)) += kNewline;
    m_bytes += kSeparator;
}

void ReportWriter::writePage(const ColorSet& set, int pageIndex, const SchemeWork& work) {
    // Bounded by the pages array, not by pageCount.
    if (pageIndex < 0 || pageIndex >= kMaxPages)
        return;
    const SchemePage& page = set.pages[pageIndex];
    ((m_bytes += kPageNumberLabel) += formatInt("%3d", pageIndex + 1)) += kNewline;
    ((m_bytes += kPageAuthorLabel) += upToNul(page.pageAuthor)) += kNewline;
    ((m_bytes += kPageTitleLabel) += upToNul(page.pageTitle)) += kNewline;
    m_bytes += "S2L : " + notation(m_coordMode, work, S2L) + ", S2R : " + notation(m_coordMode, work, S2R);
    m_bytes += kNewline;
    m_bytes += "S3L : " + notation(m_coordMode, work, S3L) + ", S3C : " + notation(m_coordMode, work, S3C) +
               ", S3R : " + notation(m_coordMode, work, S3R);
    m_bytes += kNewline;
    m_bytes += kSeparator;
}

std::string writeReport(ColorSet set, int firstPage, CoordMode coordMode) {
    SchemeWork work;
    // Rewrites every page's adjustments to what is applied and restores currentPage, as when the
    // checker opens the set.
    normalisePages(set, work);
    ReportWriter report(coordMode);
    report.writeHeader(set);
    // A negative firstPage starts at 0; a firstPage at or past pageCount, or an empty set, yields
    // the header alone.
    for (int i = std::max(firstPage, 0); i < set.pageCount; ++i) {
        // recomputePage reads the page from currentPage, so it is set first.
        set.currentPage = i;
        // kNoSlot means no position is chosen; the returned view is dropped and only work feeds
        // writePage.
        recomputePage(set, work, kNoSlot, coordMode);
        report.writePage(set, i, work);
    }
    return report.bytes();
}

}  // namespace chromavo
