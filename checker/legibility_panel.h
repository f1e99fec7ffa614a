#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "colour/legibility.h"
#include "scheme/page_legibility.h"

class QLabel;

namespace chromavo {

class Swatch;

// 見やすさ: the measures of the page the scheme checker shows, for each pair of positions a viewer must tell
// apart: the contrast ratio and the colour difference in normal vision and under the three simulations, and
// the marks 「コントラスト不足」 and 「見分けにくい」. A small window beside the checker that follows its page.
class LegibilityPanel : public QDialog {
    Q_OBJECT
public:
    explicit LegibilityPanel(QWidget* checker);

    // The page's shown colours (1-based page number), measured with the simulations at `severityTenths`.
    // The chips beside each pair are painted as the checker paints its swatches: as seen with `simulation`
    // when one is chosen.
    void showPage(int pageNumber, const ShownColours& colours, int severityTenths,
                  std::optional<VisionDeficiency> simulation);

    // The texts of one row (0 the two-colour pair, then the trio's left–centre, centre–right, left–right):
    // contrast and ΔE00 for normal, P, D and T, then the marks.
    QStringList rowTexts(std::size_t pair) const;

private:
    struct Row {
        std::array<Swatch*, 2> chips{};
        std::array<QLabel*, 2 * kViewCount> cells{};
        QLabel* marks = nullptr;
    };
    QLabel* m_heading = nullptr;
    std::array<Row, kComparedPairs.size()> m_rows;
};

}  // namespace chromavo
