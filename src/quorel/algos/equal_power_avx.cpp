#include "quorel/algos/equal_power_wide.h"
#include "vanta/dsp/sine_series.h"
#include "vanta/math/simd_wide.h"

#include <numbers>

namespace quorel::wide {

using vanta::wide::Double4;

std::size_t equalPowerGains(const double* pans, double* gains, std::size_t frames) {
    const Double4 sides = _mm256_setr_pd(1, -1, 1, -1);
    std::size_t i = 0;
    for (; i + 2 <= frames; i += 2) {
        const Double4 pan = evenLanesTwice(Double4::load(pans + 2 * i));
        const Double4 angle = (pan + sides) * (std::numbers::pi / 4);
        vanta::series::cosineOfLanes(angle).store(gains + 2 * i);
    }
    return i;
}

} // namespace quorel::wide
