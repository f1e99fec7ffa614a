/*
 * Defines the shared Japanese captions for the legibility measures, and the rules for which
 * measure a table marks as falling short.
 */
#include "ui/legibility_texts.h"

#include <QStringList>

namespace chromavo::legibility {

const std::array<QString, kViewCount> kViewNames{QStringLiteral("通常"), QStringLiteral("P型（1型）"),
                                                 QStringLiteral("D型（2型）"), QStringLiteral("T型（3型）")};
const std::array<QString, kComparedPairs.size()> kPairNames{QStringLiteral("S2L–S2R"), QStringLiteral("S3L–S3C"),
                                                            QStringLiteral("S3C–S3R"), QStringLiteral("S3L–S3R")};
const QString kContrast = QStringLiteral("コントラスト");
const QString kDeltaE = QStringLiteral("ΔE00");
const QString kMarks = QStringLiteral("判定");
const QString kNoPair = QStringLiteral("—");
const QString kLowContrast = QStringLiteral("コントラスト不足");
const QString kHardToTell = QStringLiteral("見分けにくい");

const QString& visionName(VisionDeficiency type) {
    // Entry 0 of kViewNames is normal vision, so each simulated view's name lies one place further
    // on.
    return kViewNames[1 + static_cast<std::size_t>(type)];
}

QString marksText(const std::optional<PairMeasures>& pair) {
    // An absent pair gives no marks, and so the empty string.
    QStringList marks;
    if (pair && pair->lowContrast)
        marks << kLowContrast;
    if (pair && pair->hardToTell)
        marks << kHardToTell;
    // With both marks the result is the two captions joined by a middle dot; with one it is that
    // caption alone.
    return marks.join(u'・');
}

bool contrastFallsShort(const PairMeasures& pair, std::size_t view) {
    // Low contrast is marked only in the unsimulated view 0; the simulated columns never show
    // contrast as short.
    return view == 0 && pair.lowContrast;
}

bool deltaEFallsShort(const PairMeasures& pair, std::size_t view) {
    // A difference exactly at kHardToTellBelow is not marked; only values strictly below it are,
    // and only in simulated views.
    return view > 0 && pair.views[view].deltaE < kHardToTellBelow;
}

}  // namespace chromavo::legibility
