/*
 * Shows a small tool window with one grid row per compared pair of positions. The constructor lays
 * out the heading, the column headers and, in each row, a name, two colour chips, a contrast cell
 * and a ΔE00 cell for each view, and a marks label. showPage fills those widgets from measurePage
 * for one page, and rowTexts reads the cell and mark texts back in column order.
 */
#include "checker/legibility_panel.h"

#include <QGridLayout>
#include <QLabel>

#include "colour/device_color.h"
#include "ui/legibility_texts.h"
#include "ui/swatch.h"

namespace chromavo {

namespace {

using namespace legibility;

const QString kTitle = QStringLiteral("見やすさ");
const QString kHeading = QStringLiteral("ページ %1　（P型・D型・T型は強さ %2）");
const QString kPairCaption = QStringLiteral("組");
const QString kThresholds = QStringLiteral(
    "コントラスト不足：通常の見え方でコントラスト比が 3:1 未満（WCAG 2.2 が図形や操作部品に求める最低値）\n"
    "見分けにくい：P型・D型・T型のいずれかのシミュレーションで色差 ΔE00 が 10 未満");
// Marks and the measures that fall short of a threshold stand out in a dark red that reads on the window's
// grey for every viewer.
const QString kShortStyle = QStringLiteral("color: #B00000; font-weight: bold;");

// Right, vertically centred alignment is the default because most cells hold numbers; every label
// is a child of the panel.
QLabel* cell(QWidget* parent, const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(alignment);
    return label;
}

void setShort(QLabel* label, bool isShort) {
    // An empty style sheet returns the label to the default look, so a cell marked on one page is
    // not left red on the next.
    label->setStyleSheet(isShort ? kShortStyle : QString());
}

}  // namespace

LegibilityPanel::LegibilityPanel(QWidget* checker) : QDialog(checker, Qt::Tool) {
    setWindowTitle(kTitle);
    setToolTip(kThresholds);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);

    m_heading = cell(this, QString(), Qt::AlignLeft | Qt::AlignVCenter);
    // The heading spans every column: the pair name, the two chips, two measure columns per view
    // and the marks.
    grid->addWidget(m_heading, 0, 0, 1, 3 + 2 * static_cast<int>(kViewCount) + 1);

    const int firstMeasure = 3;
    grid->addWidget(cell(this, kPairCaption, Qt::AlignLeft | Qt::AlignBottom), 1, 0, 2, 3);
    for (std::size_t v = 0; v < kViewCount; ++v) {
        // Each view owns two adjacent columns, contrast then ΔE00: with firstMeasure 3, view 0
        // takes columns 3 and 4 and view 1 takes 5 and 6.
        const int column = firstMeasure + 2 * static_cast<int>(v);
        grid->addWidget(cell(this, kViewNames[v], Qt::AlignCenter), 1, column, 1, 2);
        grid->addWidget(cell(this, kContrast), 2, column);
        grid->addWidget(cell(this, kDeltaE), 2, column + 1);
    }
    const int marksColumn = firstMeasure + 2 * static_cast<int>(kViewCount);
    grid->addWidget(cell(this, kMarks, Qt::AlignLeft | Qt::AlignBottom), 1, marksColumn, 2, 1);

    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int line = 3 + static_cast<int>(i);
        Row& row = m_rows[i];
        grid->addWidget(cell(this, kPairNames[i], Qt::AlignLeft | Qt::AlignVCenter), line, 0);
        for (std::size_t c = 0; c < row.chips.size(); ++c) {
            row.chips[c] = new Swatch(this);
            row.chips[c]->setFixedSize(18, 14);
            grid->addWidget(row.chips[c], line, 1 + static_cast<int>(c));
        }
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            row.cells[c] = cell(this, kNoPair);
            // Cell c sits in column firstMeasure + c, so cells[2v] and cells[2v+1] are view v's
            // contrast and ΔE00, the indexing showPage relies on.
            grid->addWidget(row.cells[c], line, firstMeasure + static_cast<int>(c));
        }
        row.marks = cell(this, QString(), Qt::AlignLeft | Qt::AlignVCenter);
        row.marks->setToolTip(kThresholds);
        // Reserves the width of both marks together, so under the fixed-size constraint below the
        // window keeps its width as marks come and go.
        row.marks->setMinimumWidth(row.marks->fontMetrics().horizontalAdvance(kLowContrast + u'・' + kHardToTell));
        grid->addWidget(row.marks, line, marksColumn);
    }
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void LegibilityPanel::showPage(int pageNumber, const ShownColours& colours, int severityTenths,
                               std::optional<VisionDeficiency> simulation) {
    setWindowTitle(kTitle + QStringLiteral("（ページ %1）").arg(pageNumber));
    // The first arg fills %1 with the page number, the second fills %2 with the formatted
    // severity.
    m_heading->setText(kHeading.arg(pageNumber).arg(QString::fromStdString(formatSeverity(severityTenths))));
    // Measures come from the shown colours themselves; the simulation chosen for painting affects
    // only the chips.
    const PageMeasures measures = measurePage(colours, severityTenths);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        const std::array<int, 2> slots{kComparedPairs[i].first, kComparedPairs[i].second};
        for (std::size_t c = 0; c < row.chips.size(); ++c) {
            const std::optional<IntTriple>& colour = colours[static_cast<std::size_t>(slots[c])];
            row.chips[c]->setVisible(colour.has_value());
            if (!colour)
                continue;
            const IntTriple painted = simulation ? simulateVision(*colour, *simulation, severityTenths) : *colour;
            row.chips[c]->setColor(packDeviceColor(painted));
        }
        const std::optional<PairMeasures>& pair = measures[i];
        for (std::size_t v = 0; v < kViewCount; ++v) {
            QLabel* contrast = row.cells[2 * v];
            QLabel* deltaE = row.cells[2 * v + 1];
            // A pair with a missing colour shows kNoPair in every view and drops any highlight
            // left from the previous page.
            if (!pair) {
                contrast->setText(kNoPair);
                deltaE->setText(kNoPair);
                setShort(contrast, false);
                setShort(deltaE, false);
                continue;
            }
            contrast->setText(QString::fromStdString(formatContrast(pair->views[v].contrast)));
            deltaE->setText(QString::fromStdString(formatDeltaE(pair->views[v].deltaE)));
            setShort(contrast, contrastFallsShort(*pair, v));
            setShort(deltaE, deltaEFallsShort(*pair, v));
        }
        row.marks->setText(marksText(pair));
        // The marks are highlighted whenever there is any mark text.
        setShort(row.marks, !row.marks->text().isEmpty());
    }
}

QStringList LegibilityPanel::rowTexts(std::size_t pair) const {
    QStringList texts;
    // m_rows.at throws std::out_of_range for a pair index past the last row.
    for (const QLabel* label : m_rows.at(pair).cells)
        texts << label->text();
    texts << m_rows.at(pair).marks->text();
    return texts;
}

}  // namespace chromavo
