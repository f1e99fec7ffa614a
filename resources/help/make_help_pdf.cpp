// Turns the operating instructions (simple HTML) into the A4 document Chromavo.pdf during the build.
// Usage: make_help_pdf <instructions.html> <output.pdf>

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

namespace {

constexpr double kMarginMm = 20.0;
constexpr double kFooterGapMm = 8.0;  // from the end of the text area to the page number's baseline
constexpr double kBodyPointSize = 10.5;
constexpr double kFooterPointSize = 8.5;
constexpr int kKeepWithHeadingLines = 4;  // a heading moves to the next page unless this much text follows it
constexpr int kTableStartLines = 9;       // a long table that starts lower than this on a page moves on
constexpr double kShortTable = 0.6;       // a table shorter than this part of a page is kept on one page

QFont JapaneseFont(double pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")});
    font.setPointSizeF(pointSize);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

double MmToPixels(double mm, int resolution) {
    return mm / 25.4 * resolution;
}

// The document laid out on pages of the given size, with a page break before each of the given blocks. The
// breaks are set before the first layout, so that the whole document is laid out at once.
std::unique_ptr<QTextDocument> LayOut(const QString& html, QPaintDevice* device, const QSizeF& pageSize,
                                      const std::set<int>& breaks) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(JapaneseFont(kBodyPointSize));
    doc->setDocumentMargin(0);
    doc->setHtml(html);
    QTextBlockFormat pageBreak;
    pageBreak.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    for (const int number : breaks)
        QTextCursor(doc->findBlockByNumber(number)).mergeBlockFormat(pageBreak);
    doc->documentLayout()->setPaintDevice(device);
    doc->setPageSize(pageSize);
    return doc;
}

// The first block that should begin a new page: a heading at the foot of a page without the start of its
// text, or the paragraph (with its heading) that leads into a table which would run on to the next page
// although it is short or starts at the foot of the page. -1 when the pages are fine.
int NextPageBreak(QTextDocument& doc) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const double pageHeight = doc.pageSize().height();
    const double line = QFontMetricsF(doc.defaultFont(), layout->paintDevice()).lineSpacing();
    const auto pageTop = [&](double y) { return std::floor(y / pageHeight) * pageHeight; };
    const auto isHeading = [](const QTextBlock& block) { return block.blockFormat().headingLevel() > 0; };

    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        const double top = pageTop(rect.top());
        if (rect.top() - top < 1.0)
            continue;  // already at the top of a page

        if (isHeading(block) && rect.bottom() + kKeepWithHeadingLines * line > top + pageHeight)
            return block.blockNumber();

        QTextTable* table = QTextCursor(block.next()).currentTable();
        if (!table || QTextCursor(block).currentTable() || block.next().position() != table->firstPosition())
            continue;
        const QRectF tableRect = layout->frameBoundingRect(table);
        const bool runsOn = tableRect.bottom() > top + pageHeight;
        const bool isShort = tableRect.height() < kShortTable * pageHeight;
        const bool startsLow = top + pageHeight - tableRect.top() < kTableStartLines * line;
        if (!runsOn || !(isShort || startsLow))
            continue;
        const QTextBlock previous = block.previous();
        return previous.isValid() && isHeading(previous) ? previous.blockNumber() : block.blockNumber();
    }
    return -1;
}

// Whether every block with text has been laid out, so that no text can go missing from the pages.
bool FullyLaidOut(QTextDocument& doc) {
    doc.pageCount();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.length() > 1 && (!block.layout() || block.layout()->lineCount() == 0))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help_pdf <instructions.html> <output.pdf>\n");
        return 2;
    }
    const QString inputPath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_help_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString html = QString::fromUtf8(input.readAll());

    QPdfWriter writer(outputPath);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Chromavo"));
    writer.setTitle(QStringLiteral("Chromavo 操作説明書"));

    const int resolution = writer.resolution();
    const QRectF page(0, 0, writer.width(), writer.height());
    const double margin = MmToPixels(kMarginMm, resolution);
    const QRectF body = page.adjusted(margin, margin, -margin, -margin);

    std::set<int> breaks;
    std::unique_ptr<QTextDocument> doc = LayOut(html, &writer, body.size(), breaks);
    for (int next = NextPageBreak(*doc); next >= 0 && breaks.insert(next).second; next = NextPageBreak(*doc))
        doc = LayOut(html, &writer, body.size(), breaks);
    if (!FullyLaidOut(*doc)) {
        std::fprintf(stderr, "make_help_pdf: the text could not be laid out completely\n");
        return 1;
    }

    QPainter painter;
    if (!painter.begin(&writer)) {
        std::fprintf(stderr, "make_help_pdf: cannot write %s\n", argv[2]);
        return 1;
    }
    const QFont footerFont = JapaneseFont(kFooterPointSize);
    const int pages = doc->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        const QRectF slice(0, i * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(body.left(), body.top() - slice.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = slice;
        painter.setClipRect(slice);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(QColor(96, 96, 96));
        const double baseline = body.bottom() + MmToPixels(kFooterGapMm, resolution);
        const QString number = QStringLiteral("%1 / %2").arg(i + 1).arg(pages);
        const double width = QFontMetricsF(footerFont, &writer).horizontalAdvance(number);
        painter.drawText(QPointF(body.center().x() - width / 2, baseline), number);
    }
    if (!painter.end()) {
        QFile::remove(outputPath);  // a cut-off document must not pass for a finished one
        std::fprintf(stderr, "make_help_pdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
