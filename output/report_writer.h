#pragma once

#include <string>

#include "document/color_set.h"
#include "scheme/page_computation.h"

namespace chromavo {

// The report of a run over the pages, in code page 932 with CR LF line ends.
class ReportWriter {
public:
    explicit ReportWriter(CoordMode coordMode);

    // "配色データ_HSB.txt", "配色データ_RGB.txt" or "配色データ_Web.txt" (UTF-8, for the file system).
    static std::string fileName(CoordMode coordMode);

    // The set's author and title, then the separator line.
    void writeHeader(const ColorSet& set);
    // One page block: its 1-based number, its texts, the pair and trio lines of the adjusted colours, the
    // separator. `work` holds the page's colours as the page computation left them. Nothing for an index
    // outside the set's pages array.
    void writePage(const ColorSet& set, int pageIndex, const SchemeWork& work);

    const std::string& bytes() const { return m_bytes; }

private:
    CoordMode m_coordMode;
    std::string m_bytes;
};

// The report the scheme checker's run writes from page `firstPage` (0-based) to the last, as the checker
// opened on the set computes it (every page brought to the present set colours first, no position chosen).
std::string writeReport(ColorSet set, int firstPage, CoordMode coordMode);

}  // namespace chromavo
