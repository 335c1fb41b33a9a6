#include "quorel/algos/quorel1_wide.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

#include <cstdint>
#include <numbers>

namespace quorel::wide {

using vanta::wide::Double4;
using vanta::wide::Float4;
using vanta::wide::Float8;
using vanta::wide::Int8;

std::size_t earGains(const float* positions, std::size_t frames, float scale, float makeUp, float floor,
                     double* gains) {
    constexpr std::size_t lanes = 4;
    constexpr float quarterTurnAbove = std::numbers::pi_v<float> / 2;
    constexpr float quarterTurnBelow = float(std::numbers::pi / 2 - double(quarterTurnAbove));
    std::size_t i = 0;
    for (; i + lanes <= frames; i += lanes) {
        const Float4 position = Float4::load(positions + i);
        const Float4 left = (position + 1.0f) * scale, right = (position - 1.0f) * scale;
        // Four frames, each as its left then its right ear. The cosine is the sine of the angle left to a
        // quarter turn, which is exact in the quarter turn's leading float, then rounded once with its rest.
        const Float8 angle = Float8::fromHalves(interleavedLow(left, right), interleavedHigh(left, right));
        const Float8 level =
            vanta::series::singleSine((Float8(quarterTurnAbove) - abs(angle)) + Float8(quarterTurnBelow));
        (Double4::fromFloat(lowerHalf(level)) * double(makeUp) + double(floor)).store(gains + 2 * i);
        (Double4::fromFloat(upperHalf(level)) * double(makeUp) + double(floor)).store(gains + 2 * i + lanes);
    }
    return i;
}

namespace {

/// How near to a midpoint between two floats, in units in the last place of a float, a cosine is left to the
/// library. A library whose cosine is off by a little over half a unit may round the other way there: over
/// every angle that Qor-1 meets, ours rounded to the nearest float and the library's differ only where ours
/// lies within 0.0605 of a unit of the midpoint, and where the cosine's magnitude is above 1/sqrt(2), as it
/// is within an eighth of a turn of 0 or of a half turn, only within 0.0009.
constexpr double doubtMargin = 0.07;
constexpr double doubtMarginNearEnds = 0.003;
/// The magnitude of a cosine from which the narrower margin holds: a little above 1/sqrt(2), so that the
/// angles next to an eighth of a turn either way take the wider one.
constexpr double nearEnds = 0.7072;

/// cos of each angle, for angles within [-pi, pi], within a few units in the last place of a double: the sine
/// of what the angle leaves to a quarter turn. The quarter turn is taken in two parts: the leading one less
/// the angle is exact wherever the cosine is below 0.7, then the rest is added, so that the turn's own
/// rounding does not show where the cosine is near zero.
[[gnu::always_inline]] inline Double4 cosine(Double4 angle) {
    constexpr double quarterTurn = std::numbers::pi / 2;
    constexpr double quarterTurnBelow = 0x1.1a62633145c07p-54; // pi / 2 less `quarterTurn`
    return vanta::series::fusedSine((Double4(quarterTurn) - abs(angle)) + Double4(quarterTurnBelow));
}

/// Where a double lies within `doubtMargin` units in the last place of a float of the midpoint between the
/// two floats about it, or within `doubtMarginNearEnds` from `nearEnds` on. `rounded` is the float nearest to
/// it, in a double.
[[gnu::always_inline]] inline Double4 nearMidpoint(Double4 value, Double4 rounded) {
    // From the power of two at or below the value's magnitude to the next, floats lie 2^-23 of that power
    // apart; the power is the value's exponent bits alone, and the distance from `rounded` is exact.
    constexpr std::int64_t exponentBits = 0x7ff0000000000000;
    const Double4 unit = (value & Double4::ofBits(exponentBits)) * Double4(0x1p-23);
    const Double4 margin =
        select(notBelow(abs(value), nearEnds), 0.5 - doubtMarginNearEnds, 0.5 - doubtMargin);
    return abs(value - rounded) > unit * margin;
}

/// Whether every angle of both lies within [-pi, pi], pi as a float rounds it, and is a number.
[[gnu::always_inline]] inline bool withinReach(Double4 lower, Double4 upper) {
    const Double4 pi = double(std::numbers::pi_v<float>);
    return !any(notAtMost(abs(lower), pi) | notAtMost(abs(upper), pi));
}

/// `cosine` rounded to the nearest float; `doubt` has bit n set where lane n lies `nearMidpoint`.
[[gnu::always_inline]] inline Float4 nearestCosine(Double4 angle, int& doubt) {
    const Double4 value = cosine(angle);
    const Float4 rounded = toFloat(value);
    doubt = laneBits(nearMidpoint(value, Double4::fromFloat(rounded)));
    return rounded;
}

/// For each set of eight lanes, as the bits of a byte, those lanes in order, then the rest.
struct LaneOrders {
    std::uint8_t lanes[256][8];
};

constexpr LaneOrders lanesInFront = [] {
    LaneOrders orders = {};
    for (int set = 0; set < 256; ++set) {
        int next = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (int lane = 0; lane < 8; ++lane)
                if ((set >> lane & 1) == 1 - pass)
                    orders.lanes[set][next++] = std::uint8_t(lane);
    }
    return orders;
}();

/// Lists `first` + n in `doubtful` from `listed` on, for each of the eight lanes whose bit in `doubt` is set;
/// returns how many are listed then. All eight places from `listed` are written, with no branch to
/// mispredict.
[[gnu::always_inline]] inline std::size_t listDoubts(int doubt, std::size_t first, std::uint32_t* doubtful,
                                                     std::size_t listed) {
    (Int8::ofBytes(lanesInFront.lanes[doubt]) + Int8(std::int32_t(first))).store(doubtful + listed);
    return listed + std::size_t(__builtin_popcount(unsigned(doubt)));
}

} // namespace

DelaysDone earDelays(const float* positions, const float* amounts, std::size_t frames, float quarterTurn,
                     float seconds, float rate, float middle, float* delaysL, float* delaysR,
                     std::uint32_t* doubtful) {
    constexpr std::size_t lanes = 8;
    DelaysDone done;
    for (; done.frames + lanes <= frames; done.frames += lanes) {
        const std::size_t i = done.frames;
        const Float8 angle = (Float8::load(positions + i) - 1.0f) * quarterTurn;
        const Double4 lower = Double4::fromFloat(lowerHalf(angle)),
                      upper = Double4::fromFloat(upperHalf(angle));
        if (!withinReach(lower, upper))
            break;
        int doubtLower = 0, doubtUpper = 0;
        const Float8 cosine =
            Float8::fromHalves(nearestCosine(lower, doubtLower), nearestCosine(upper, doubtUpper));
        const Float8 half = Float8::load(amounts + i) * cosine * seconds * 0.5f * rate;
        (Float8(middle) + half).store(delaysL + i);
        (Float8(middle) - half).store(delaysR + i);
        done.doubtful = listDoubts(doubtLower | doubtUpper << 4, i, doubtful, done.doubtful);
    }
    return done;
}

} // namespace quorel::wide
