/*
 * Renders a colour set into a PDF scheme book held in memory: a title page with the set's ten
 * colours, then one page for each scheme page with its pair and trio of swatches, hue differences
 * and a legibility table. makeSchemeBook works on a copy of the set and normalises its pages. For
 * each page it makes that page current and recomputes its view before BookPainter draws it.
 * BookPainter stacks lines downward by adding each line's returned height to a running top, and
 * paints swatches through the chosen vision simulation while printing the real colour values.
 */
#include "ui/scheme_book.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "colour/complements.h"
#include "colour/conversions.h"
#include "colour/device_color.h"
#include "colour/legibility.h"
#include "document/cp932.h"
#include "scheme/page_legibility.h"
#include "ui/legibility_texts.h"

#ifndef CHROMAVO_VERSION
#error "CHROMAVO_VERSION comes from the project's version"
#endif

namespace chromavo {

namespace {

using namespace legibility;

// Points on an A4 landscape page (842 x 595) with a margin of half an inch.
constexpr double kPageWidth = 842;
// At 72 dots per inch one unit is one point, so these constants are also the painter's
// coordinates.
constexpr double kPageHeight = 595;
constexpr double kMargin = 36;
// 770 points of content between the margins.
constexpr double kContentWidth = kPageWidth - 2 * kMargin;
// The footer line starts 28 points above the page's bottom edge, at 567.
constexpr double kFooterTop = kPageHeight - 28;
// Horizontal gap between neighbouring swatches, where the hue difference is written.
constexpr double kSwatchGap = 50;

const QString kBookTitle = QStringLiteral("配色ブック");
const QString kAuthorLabel = QStringLiteral("作成者：");
const QString kPageCountLabel = QStringLiteral("配色ページ数：%1");
const QString kSetColours = QStringLiteral("色セットの10色");
const QString kPair = QStringLiteral("２色の確認");
const QString kTrio = QStringLiteral("３色の確認");
const QString kHueDifference = QStringLiteral("色相差");
const QString kColourNumber = QStringLiteral("%1　色番号 %2");
const QString kNoColour = QStringLiteral("（色なし）");
const QString kPageHeading = QStringLiteral("配色ページ %1 / %2");
const QString kLegibility = QStringLiteral("見やすさ（P型・D型・T型は強さ %1）");
const QString kSimulationNote =
    QStringLiteral("色見本は%1のシミュレーション（強さ %2）で表示しています。数値は実際の色の値です。");
const std::array<QString, 5> kSlotNames{QStringLiteral("S2L"), QStringLiteral("S2R"), QStringLiteral("S3L"),
                                        QStringLiteral("S3C"), QStringLiteral("S3R")};

const QColor kInk(0x20, 0x20, 0x20);
const QColor kQuiet(0x60, 0x66, 0x70);
const QColor kRule(0xB0, 0xB6, 0xC0);
const QColor kShort(0xB0, 0x00, 0x00);

// Outline glyphs are preferred so the PDF gets scalable text.
QFont bookFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QString text(const std::string& cp932) {
    // Set and page texts are stored as CP932 bytes and go through cp932ToUtf8Lossy before drawing.
    return QString::fromStdString(cp932ToUtf8Lossy(cp932));
}

QString webCode(const IntTriple& rgb) {
    // FormatWebCode takes doubles, so the integer channels are widened first.
    return QString::fromStdString(
        FormatWebCode({static_cast<double>(rgb[0]), static_cast<double>(rgb[1]), static_cast<double>(rgb[2])}));
}

class BookPainter {
public:
    BookPainter(QPainter& painter, const ColorSet& set, const BookOptions& options, int pages)
        : m_painter(painter), m_set(set), m_options(options), m_pages(pages) {}

    void titlePage();
    void schemePage(int page, const SchemeWork& work, const PageView& view);

private:
    // One line of text at (x, top), cut with "…" to `width`; answers the line's height.
    double line(const QString& content, double x, double top, double width, const QFont& font,
                const QColor& colour = kInk, Qt::Alignment align = Qt::AlignLeft) {
        // Font and pen are set on every call, so no caller depends on state left by an earlier
        // line.
        m_painter.setFont(font);
        m_painter.setPen(colour);
        // Metrics are taken for the PDF device, so the width used for eliding matches what is
        // drawn.
        const QFontMetricsF metrics(font, m_painter.device());
        const QString shown = metrics.elidedText(content, Qt::ElideRight, width);
        m_painter.drawText(QRectF(x, top, width, metrics.height()), align | Qt::AlignVCenter, shown);
        // Callers add this height to their running top to place the next line below.
        return metrics.height();
    }

    // The colour as the book paints it: as seen with the simulation when one is chosen.
    QColor painted(const IntTriple& rgb) const {
        // Only the painted colour is simulated; the numbers printed beside a swatch come from the
        // unsimulated values.
        const IntTriple seen =
            m_options.simulation ? simulateVision(rgb, *m_options.simulation, m_options.severityTenths) : rgb;
        return QColor(seen[0], seen[1], seen[2]);
    }

    void swatch(const QRectF& area, const std::optional<IntTriple>& rgb) {
        if (rgb) {
            m_painter.fillRect(area, painted(*rgb));
        } else {
            // A position without colour is drawn as a dashed frame with a centred caption instead
            // of being filled.
            m_painter.setPen(QPen(kRule, 0.8, Qt::DashLine));
            m_painter.setBrush(Qt::NoBrush);
            m_painter.drawRect(area);
            line(kNoColour, area.x(), area.center().y() - 8, area.width(), bookFont(10), kQuiet, Qt::AlignHCenter);
        }
    }

    void footer(int number) {
        const QFont font = bookFont(8);
        // The left half holds the program and version, the right half the page number out of
        // m_pages.
        line(QStringLiteral("Chromavo " CHROMAVO_VERSION), kMargin, kFooterTop, kContentWidth / 2, font, kQuiet);
        line(QStringLiteral("%1 / %2").arg(number).arg(m_pages), kMargin + kContentWidth / 2, kFooterTop,
             kContentWidth / 2, font, kQuiet, Qt::AlignRight);
    }

    double simulationNote(double top) {
        // Without a simulation nothing is drawn and 0 is returned, so callers reserve no space for
        // the note.
        if (!m_options.simulation)
            return 0;
        const QString& name = legibility::visionName(*m_options.simulation);
        return line(kSimulationNote.arg(name, QString::fromStdString(formatSeverity(m_options.severityTenths))),
                    kMargin, top, kContentWidth, bookFont(9), kShort);
    }

    void slotCaption(int slot, const SchemeWork& work, const PageView& view, const QRectF& area) {
        // A number below 1 means the slot has no colour; the caption still shows the number but
        // skips the coordinate label.
        const int number = work.shownColors[static_cast<std::size_t>(slot)];
        double top = area.bottom() + 4;
        top += line(kColourNumber.arg(kSlotNames[static_cast<std::size_t>(slot)]).arg(number), area.x(), top,
                    area.width(), bookFont(9), kQuiet, Qt::AlignHCenter);
        if (number >= 1) {
            line(QString::fromStdString(view.coordinateLabels[static_cast<std::size_t>(slot)]).simplified(),
                 area.x(), top, area.width(), bookFont(10), kInk, Qt::AlignHCenter);
        }
    }

    void hueDifference(int difference, const QRectF& left, const QRectF& right) {
        // Both texts sit in the gap between the two swatches, the caption 16 points above their
        // vertical middle and the value at it.
        const double x = left.right();
        const double width = right.left() - x;
        const double middle = left.center().y();
        line(kHueDifference, x, middle - 16, width, bookFont(8), kQuiet, Qt::AlignHCenter);
        line(QString::number(difference), x, middle, width, bookFont(10), kInk, Qt::AlignHCenter);
    }

    void legibilityTable(const ShownColours& colours, double top);

    QPainter& m_painter;
    const ColorSet& m_set;
    const BookOptions& m_options;
    int m_pages;
};

void BookPainter::titlePage() {
    double top = kMargin;
    top += line(kBookTitle, kMargin, top, kContentWidth, bookFont(12), kQuiet) + 4;
    top += line(text(m_set.setTitle), kMargin, top, kContentWidth, bookFont(22, true)) + 6;
    top += line(kAuthorLabel + text(m_set.setAuthor), kMargin, top, kContentWidth, bookFont(12)) + 2;
    top += line(kPageCountLabel.arg(m_set.pageCount), kMargin, top, kContentWidth, bookFont(10), kQuiet) + 2;
    // simulationNote answers 0 when there is no simulation, so only the 14-point gap remains.
    top += simulationNote(top) + 14;
    top += line(kSetColours, kMargin, top, kContentWidth, bookFont(11, true)) + 6;

    // Five cells across the 770-point content width, 154 each; swatches are 16 narrower to leave a
    // gap.
    const double cell = kContentWidth / 5;
    for (std::size_t i = 0; i < kSetColorCount; ++i) {
        const double x = kMargin + cell * static_cast<double>(i % 5);
        // Colours 1–5 form the first row and 6–10 the second, 136 points lower: colour 7 (i = 6)
        // lands in column 1 of row 1.
        double y = top + static_cast<double>(i / 5) * 136;
        const DeviceColor shown = truncatedDeviceColor(m_set.setColors[i]);
        const IntTriple rgb{deviceRed(shown), deviceGreen(shown), deviceBlue(shown)};
        swatch(QRectF(x, y, cell - 16, 70), rgb);
        y += 74;
        const double width = cell - 16;
        y += line(QStringLiteral("%1　%2").arg(i + 1).arg(webCode(rgb)), x, y, width, bookFont(10, true));
        // Saturation and brightness come from converting the stored RGB, but the hue is the stored
        // setColorHue, rounded with RoundHalfAway.
        const IntTriple hsb = roundTriple(RgbToHsb(m_set.setColors[i]));
        y += line(QStringLiteral("HSB(%1, %2, %3)")
                      .arg(RoundHalfAway(m_set.setColorHue[i]))
                      .arg(hsb[1])
                      .arg(hsb[2]),
                  x, y, width, bookFont(9));
        const IntTriple rounded = roundTriple(m_set.setColors[i]);
        line(QStringLiteral("RGB(%1, %2, %3)").arg(rounded[0]).arg(rounded[1]).arg(rounded[2]), x, y, width,
             bookFont(9));
    }
    // The title page is page 1 in the footer's numbering.
    footer(1);
}

void BookPainter::schemePage(int page, const SchemeWork& work, const PageView& view) {
    const SchemePage& scheme = m_set.pages[static_cast<std::size_t>(page)];
    double top = kMargin;
    // The right half of the first line carries the book and set title; top is not advanced for it
    // because the page heading shares that line on the left.
    line(kBookTitle + QStringLiteral("　") + text(m_set.setTitle), kMargin + kContentWidth / 2, top,
         kContentWidth / 2, bookFont(8), kQuiet, Qt::AlignRight);
    top += line(kPageHeading.arg(page + 1).arg(m_set.pageCount), kMargin, top, kContentWidth / 2, bookFont(10),
                kQuiet);
    top += line(text(scheme.pageTitle), kMargin, top, kContentWidth, bookFont(18, true)) + 2;
    top += line(kAuthorLabel + text(scheme.pageAuthor), kMargin, top, kContentWidth, bookFont(11));
    top += simulationNote(top) + 6;

    const ShownColours colours = shownColours(work);
    // The pair: two swatches side by side, the hue difference between them.
    top += line(kPair, kMargin, top, kContentWidth, bookFont(10, true)) + 2;
    // Two swatches of (770 − 50) / 2 = 360 points each, with the 50-point gap between them.
    const double pairWidth = (kContentWidth - kSwatchGap) / 2;
    const QRectF left(kMargin, top, pairWidth, 118);
    const QRectF right(kMargin + pairWidth + kSwatchGap, top, pairWidth, 118);
    swatch(left, colours[S2L]);
    swatch(right, colours[S2R]);
    hueDifference(view.hueDifferences[0], left, right);
    slotCaption(S2L, work, view, left);
    slotCaption(S2R, work, view, right);
    // The 36 points below the swatches leave room for the two caption lines slotCaption writes
    // beneath them.
    top = left.bottom() + 36;

    // The trio: three swatches, the hue differences of neighbours between them.
    top += line(kTrio, kMargin, top, kContentWidth, bookFont(10, true)) + 2;
    // Three swatches share 770 − 100 points, about 223 each.
    const double trioWidth = (kContentWidth - 2 * kSwatchGap) / 3;
    std::array<QRectF, 3> trio;
    for (std::size_t i = 0; i < trio.size(); ++i) {
        trio[i] = QRectF(kMargin + static_cast<double>(i) * (trioWidth + kSwatchGap), top, trioWidth, 92);
        // Slots S3L, S3C and S3R follow one another in ShownColours, so i steps through them.
        swatch(trio[i], colours[static_cast<std::size_t>(S3L) + i]);
        slotCaption(S3L + static_cast<int>(i), work, view, trio[i]);
    }
    hueDifference(view.hueDifferences[1], trio[0], trio[1]);
    hueDifference(view.hueDifferences[2], trio[1], trio[2]);
    legibilityTable(colours, trio[0].bottom() + 40);
    // Scheme page 0 is the book's page 2, after the title page.
    footer(page + 2);
}

void BookPainter::legibilityTable(const ShownColours& colours, double top) {
    // The measures come from the unsimulated shown colours at the chosen severity; the simulation
    // that paints the swatches is not passed in.
    const PageMeasures measures = measurePage(colours, m_options.severityTenths);
    top += line(kLegibility.arg(QString::fromStdString(formatSeverity(m_options.severityTenths))), kMargin, top,
                kContentWidth, bookFont(10, true)) + 2;
    constexpr double kPairColumn = 70;
    constexpr double kMeasureColumn = 62;
    // Each view takes two measure columns. With four views, the marks start at 36 + 70 + 8 × 62 +
    // 8 = 610, leaving 196 points to the right margin.
    const double marksX = kMargin + kPairColumn + 2 * kViewCount * kMeasureColumn + 8;
    const double marksWidth = kMargin + kContentWidth - marksX;
    const QFont head = bookFont(8);
    const QFont body = bookFont(9);
    for (std::size_t v = 0; v < kViewCount; ++v) {
        const double x = kMargin + kPairColumn + 2 * static_cast<double>(v) * kMeasureColumn;
        line(kViewNames[v], x, top, 2 * kMeasureColumn, head, kQuiet, Qt::AlignHCenter);
        line(kContrast, x, top + 12, kMeasureColumn - 6, head, kQuiet, Qt::AlignRight);
        line(kDeltaE, x + kMeasureColumn, top + 12, kMeasureColumn - 6, head, kQuiet, Qt::AlignRight);
    }
    line(kMarks, marksX, top + 12, marksWidth, head, kQuiet);
    // The two header lines take 26 points before the rule.
    top += 26;
    m_painter.setPen(QPen(kRule, 0.6));
    m_painter.drawLine(QPointF(kMargin, top), QPointF(kMargin + kContentWidth, top));
    top += 2;
    for (std::size_t i = 0; i < kComparedPairs.size(); ++i) {
        const std::optional<PairMeasures>& pair = measures[i];
        line(kPairNames[i], kMargin, top, kPairColumn, body);
        for (std::size_t v = 0; v < kViewCount; ++v) {
            const double x = kMargin + kPairColumn + 2 * static_cast<double>(v) * kMeasureColumn;
            // A pair missing a colour shows dashes in both columns of every view.
            if (!pair) {
                line(kNoPair, x, top, kMeasureColumn - 6, body, kQuiet, Qt::AlignRight);
                line(kNoPair, x + kMeasureColumn, top, kMeasureColumn - 6, body, kQuiet, Qt::AlignRight);
                continue;
            }
            const ViewMeasures& view = pair->views[v];
            line(QString::fromStdString(formatContrast(view.contrast)), x, top, kMeasureColumn - 6, body,
                 contrastFallsShort(*pair, v) ? kShort : kInk, Qt::AlignRight);
            line(QString::fromStdString(formatDeltaE(view.deltaE)), x + kMeasureColumn, top, kMeasureColumn - 6,
                 body, deltaEFallsShort(*pair, v) ? kShort : kInk, Qt::AlignRight);
        }
        // Only the marks line advances top, so each pair's row is as tall as that line.
        top += line(marksText(pair), marksX, top, marksWidth, bookFont(9, true), kShort);
    }
}

}  // namespace

std::optional<QByteArray> makeSchemeBook(const ColorSet& original, const BookOptions& options) {
    // A copy, because normalising the pages and setting currentPage change the set; the caller's
    // set stays as it was.
    ColorSet set = original;
    SchemeWork work;
    normalisePages(set, work);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    QPdfWriter writer(&buffer);
    // 72 dots per inch makes painter units points, matching the layout constants.
    writer.setResolution(72);
    // Zero margins, since BookPainter places its own half-inch margin.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(text(set.setTitle));
    writer.setCreator(QStringLiteral("Chromavo " CHROMAVO_VERSION));
    QPainter painter;
    if (!painter.begin(&writer))
        return std::nullopt;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The footer's page total counts the title page plus each scheme page.
    BookPainter book(painter, set, options, set.pageCount + 1);
    book.titlePage();
    for (int page = 0; page < set.pageCount; ++page) {
        // The title page is already open, so each scheme page begins with newPage; any failure
        // abandons the book.
        if (!writer.newPage())
            return std::nullopt;
        // The page is made current in the copy before its view is recomputed.
        set.currentPage = page;
        const PageView view = recomputePage(set, work, kNoSlot, options.notation);
        book.schemePage(page, work, view);
    }
    // Ending the painter finishes the PDF into the buffer; only then are the bytes complete.
    if (!painter.end())
        return std::nullopt;
    return bytes;
}

}  // namespace chromavo
