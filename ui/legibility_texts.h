#pragma once

#include <QString>
#include <array>
#include <optional>

#include "colour/accessibility.h"
#include "colour/legibility.h"
#include "scheme/page_legibility.h"

// The legibility measures in words, as the 見やすさ panel and the scheme book show them.

namespace chromavo::legibility {

// 通常, P型（1型）, D型（2型）, T型（3型）: the views in the order of the measures.
extern const std::array<QString, kViewCount> kViewNames;
// S2L–S2R, S3L–S3C, S3C–S3R, S3L–S3R: the pairs in the order of kComparedPairs.
extern const std::array<QString, kComparedPairs.size()> kPairNames;
extern const QString kContrast;  // コントラスト
extern const QString kDeltaE;    // ΔE00
extern const QString kMarks;     // 判定
extern const QString kNoPair;    // — (a pair with a position without colour)
extern const QString kLowContrast;
extern const QString kHardToTell;

// The name of a simulated view: P型（1型） and so on.
const QString& visionName(VisionDeficiency type);

// The marks of a pair, 「コントラスト不足・見分けにくい」, empty when it has none or no colours.
QString marksText(const std::optional<PairMeasures>& pair);

// Whether a view's contrast or colour difference is the one that falls short: the contrast counts in normal
// vision (view 0), the difference under a simulation.
bool contrastFallsShort(const PairMeasures& pair, std::size_t view);
bool deltaEFallsShort(const PairMeasures& pair, std::size_t view);

}  // namespace chromavo::legibility
