#include "quorel/algos/quorel1_wide.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

#include <algorithm>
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

/// cos of each angle, for angles within [-pi, pi], within 1e-11: the sine of what the angle leaves to a
/// quarter turn. The quarter turn is taken in two parts: the leading one less the angle is exact wherever the
/// cosine is below 0.7, then the rest is added, so that the turn's own rounding does not show where the
/// cosine is near zero.
[[gnu::always_inline]] inline Double4 cosine(Double4 angle) {
    constexpr double quarterTurn = std::numbers::pi / 2;
    constexpr double quarterTurnBelow = 0x1.1a62633145c07p-54; // pi / 2 less `quarterTurn`
    return vanta::series::fusedSine<8>((Double4(quarterTurn) - abs(angle)) + Double4(quarterTurnBelow));
}

/// A bit for each lane whose double lies within `doubtMargin` units in the last place of a float of the
/// midpoint between the two floats about it, or within `doubtMarginNearEnds` from `nearEnds` on.
[[gnu::always_inline]] inline int nearMidpoint(Double4 value) {
    // A double has 29 bits more than a float, all in the lower lane of its pair: from one float to the next
    // they count from 0 to 2^29 units, and at the midpoint they are 2^28. Floats and doubles change their
    // spacing at the same powers of two, so this holds where the value rounds to one.
    constexpr int moreBits = 29;
    constexpr std::int32_t midpoint = 1 << (moreBits - 1);
    constexpr auto units = [](double margin) { return Int8(std::int32_t(margin * (1 << moreBits))); };
    const Int8 distance = abs((Int8::bitsOf(value) & Int8((1 << moreBits) - 1)) + Int8(-midpoint));
    const Int8 reach =
        Int8::bitsOf(select(notBelow(abs(value), nearEnds), doubleOfBits(units(doubtMarginNearEnds)),
                            doubleOfBits(units(doubtMargin))));
    return laneBits(doubleOfBits(lowerLanesUp(reach > distance)));
}

/// Whether every angle lies within [-pi, pi], pi as a float rounds it, and is a number.
[[gnu::always_inline]] inline bool withinReach(Float8 angle) {
    return laneBits(notAtMost(abs(angle), std::numbers::pi_v<float>)) == 0;
}

/// `cosine` rounded to the nearest float; `doubt` has bit n set where lane n lies `nearMidpoint`.
[[gnu::always_inline]] inline Float4 nearestCosine(Double4 angle, int& doubt) {
    const Double4 value = cosine(angle);
    doubt = nearMidpoint(value);
    return toFloat(value);
}

} // namespace

DelaysDone earDelays(const float* positions, const float* amounts, std::size_t frames, float quarterTurn,
                     float seconds, float rate, float middle, float* delaysL, float* delaysR) {
    constexpr std::size_t lanes = 8;
    // The word of doubtful frames has a bit for each of the first 32; the caller takes any after them.
    const std::size_t reach = std::min<std::size_t>(frames, 32);
    DelaysDone done;
    for (; done.frames + lanes <= reach; done.frames += lanes) {
        const std::size_t i = done.frames;
        const Float8 angle = (Float8::load(positions + i) - 1.0f) * quarterTurn;
        if (!withinReach(angle))
            break;
        int doubtLower = 0, doubtUpper = 0;
        const Float8 cosine =
            Float8::fromHalves(nearestCosine(Double4::fromFloat(lowerHalf(angle)), doubtLower),
                               nearestCosine(Double4::fromFloat(upperHalf(angle)), doubtUpper));
        const Float8 half = Float8::load(amounts + i) * cosine * seconds * 0.5f * rate;
        (Float8(middle) + half).store(delaysL + i);
        (Float8(middle) - half).store(delaysR + i);
        done.doubtful |= std::uint32_t(doubtLower | doubtUpper << 4) << i;
    }
    return done;
}

} // namespace quorel::wide
