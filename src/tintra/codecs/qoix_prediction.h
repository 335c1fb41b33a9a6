#pragma once

#include <algorithm>

namespace tintra {

enum class QoixPredictor { average, medianEdge };

/// Predicts one colour channel of a pixel that is not on the first row, where the prediction is `left`
/// itself. In the first column `left` is the last pixel of the row above, and `upLeft` must be given equal to
/// it.
template <QoixPredictor Predictor>
constexpr int qoixPredict(int left, int up, int upLeft) {
    if constexpr (Predictor == QoixPredictor::average)
        return (left + up + 1) >> 1;
    else
        return std::min(std::max(left + up - upLeft, std::min(left, up)), std::max(left, up));
}

} // namespace tintra
