#include "quorel/algos/equal_power_wide.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

#include <numbers>

namespace quorel::wide {

using vanta::wide::Double4;

std::size_t earsOf(const double* glides, double samplesPerLag, int shortestDelay, double* equalPowers,
                   double* gains, void* pointsL, void* pointsR, std::size_t frames) {
    const Double4 sides(1, -1, 1, -1);
    double* const left = static_cast<double*>(pointsL);
    double* const right = static_cast<double*>(pointsR);
    const std::size_t pairs = frames / 2 * 2;
    // Two loops of shorter chains than one, so that the processor overlaps more frames of each.
    for (std::size_t i = 0; i < pairs; i += 2) {
        const Double4 angle =
            (evenLanesTwice(Double4::load(glides + 2 * i)) + sides) * (std::numbers::pi / 4);
        const Double4 equalPower = vanta::series::fusedSine(std::numbers::pi / 2 - abs(angle));
        equalPower.store(equalPowers + 2 * i);
        binauralEarGains(equalPower).store(gains + 2 * i);
    }
    for (std::size_t i = 0; i < pairs; i += 2) {
        const Double4 equalPower = Double4::load(equalPowers + 2 * i);
        // sin^2 - cos^2 of the angle, in the left lanes, and exactly its negative in the right.
        const Double4 swapped = swappedPairs(equalPower);
        const Double4 lag = oddLanesTwice(Double4::load(glides + 2 * i)) *
                            ((swapped - equalPower) * (swapped + equalPower)) * samplesPerLag;
        const Double4 delay = double(shortestDelay) + max(lag, 0.0);
        const Double4 whole = ceiling(delay), fraction = whole - delay;
        const Double4 wholes = wholesInLowWords(whole);
        interleavedLow(wholes, fraction).store(left + 2 * i);
        interleavedHigh(wholes, fraction).store(right + 2 * i);
    }
    return pairs;
}

} // namespace quorel::wide
