#include "vanta/dsp/interpolated_biquad_wide.h"
#include "vanta/math/simd_wide.h"

namespace vanta::wide {
namespace {

constexpr std::size_t filters = 4, lag = chainLag;

/// Filters 0 and 1 share the first register of each row, 2 and 3 the second.
struct Registers {
    Double4 x1, x2, y1, y2;
};

struct Coefficients {
    Double4 b0, b1, b2, a1, a2;
};

/// The last frame that a filter may be at, counted from the block's start.
constexpr std::ptrdiff_t lastFrame = std::ptrdiff_t(longestChainBlock - 1 + (filters - 1) * lag);

/// The powers run down from `lastFrame`, those of every lag-th frame after one another, so that one
/// register's four lanes, two filters `lag` frames apart, are four doubles in a row. Frame n's lies at
/// `powerAt(n)`.
constexpr std::size_t powerAt(std::ptrdiff_t frame) {
    const std::size_t back = std::size_t(lastFrame - frame);
    return back % lag * (chainPowers / lag) + 2 * (back / lag);
}

/// Filter k takes frame s - k lag at step s, the one that filter k - 1 gave `lag` steps before. It is
/// restored from the chain's memory as it starts, at step k lag, and its lanes are kept back as it finishes,
/// at step count - 1 + k lag; before and after, they hold values that nothing uses.
class Steps {
public:
    [[gnu::always_inline]] Steps(double* frames, std::size_t count, const double* powers, BiquadChain& chain)
        : frames_(frames), count_(count), powers_(powers), chain_(chain), low_(loaded(0)), high_(loaded(1)) {}

    [[gnu::always_inline]] void step(std::size_t s, bool edge) {
        if (edge)
            for (std::size_t k = 1; k < filters; ++k)
                if (s == k * lag)
                    start(k);
        const Double2 input = !edge || s < count_ ? Double2::load(frames_ + 2 * s) : Double2(0.0);
        // What each filter gave `lag` steps before.
        const Double4 lowGiven = lag == 1 ? low_.y1 : low_.y2, highGiven = lag == 1 ? high_.y1 : high_.y2;
        const Double4 lowInput = Double4::fromHalves(input, lowerHalf(lowGiven));
        const Double4 highInput = middleHalves(lowGiven, highGiven);
        const Coefficients low = coefficientsAt(s, 0), high = coefficientsAt(s, 4);
        advance(low_, low, lowInput);
        advance(high_, high, highInput);
        constexpr std::size_t behind = (filters - 1) * lag;
        if (!edge || s >= behind)
            upperHalf(high_.y1).store(frames_ + 2 * (s - behind));
        if (edge)
            for (std::size_t k = 0; k < filters; ++k)
                if (s == count_ - 1 + k * lag)
                    finish(k, k < 2 ? low : high);
    }

private:
    [[gnu::always_inline]] Registers loaded(std::size_t r) const {
        return {Double4::load(chain_.memory[0] + 4 * r), Double4::load(chain_.memory[1] + 4 * r),
                Double4::load(chain_.memory[2] + 4 * r), Double4::load(chain_.memory[3] + 4 * r)};
    }

    /// Those of step `s` in the four lanes from `lane`.
    [[gnu::always_inline]] Coefficients coefficientsAt(std::size_t s, std::size_t lane) const {
        const Double4 power = Double4::load(powers_ + powerAt(std::ptrdiff_t(s)) + lane);
        const auto glided = [&](std::size_t i) {
            return mulAdd(Double4::load(chain_.distances[i] + lane), power,
                          Double4::load(chain_.goals[i] + lane));
        };
        return {glided(0), glided(1), glided(2), glided(3), glided(4)};
    }

    // The input comes last in the sum: it waits on the filter before, which has just given it.
    [[gnu::always_inline]] static void advance(Registers& m, const Coefficients& c, Double4 x) {
        const Double4 past = negatedMulAdd(c.a2, m.y2, mulAdd(c.b1, m.x1, c.b2 * m.x2));
        const Double4 y = mulAdd(c.b0, x, negatedMulAdd(c.a1, m.y1, past));
        m = {x, m.x1, y, m.y1};
    }

    [[gnu::always_inline]] void start(std::size_t k) {
        Registers& m = k < 2 ? low_ : high_;
        const auto restored = [&](Double4 value, Double2 half) {
            return k % 2 == 0 ? withLowerHalf(value, half) : withUpperHalf(value, half);
        };
        const auto row = [&](std::size_t i) { return Double2::load(chain_.memory[i] + 2 * k); };
        m = {restored(m.x1, row(0)), restored(m.x2, row(1)), restored(m.y1, row(2)), restored(m.y2, row(3))};
    }

    [[gnu::always_inline]] void finish(std::size_t k, const Coefficients& c) {
        const Registers& m = k < 2 ? low_ : high_;
        const auto keep = [&](Double4 value, double* row) {
            (k % 2 == 0 ? lowerHalf(value) : upperHalf(value)).store(row + 2 * k);
        };
        keep(m.x1, chain_.memory[0]);
        keep(m.x2, chain_.memory[1]);
        keep(m.y1, chain_.memory[2]);
        keep(m.y2, chain_.memory[3]);
        keep(c.b0, chain_.last[0]);
        keep(c.b1, chain_.last[1]);
        keep(c.b2, chain_.last[2]);
        keep(c.a1, chain_.last[3]);
        keep(c.a2, chain_.last[4]);
    }

    double* frames_;
    std::size_t count_;
    const double* powers_;
    BiquadChain& chain_;
    Registers low_, high_;
};

} // namespace

void makeChainPowers(double shrink, double* powers) {
    double power = 1;
    for (std::ptrdiff_t n = -std::ptrdiff_t(filters - 1) * std::ptrdiff_t(lag); n <= lastFrame; ++n) {
        if (n >= 0)
            power *= shrink;
        Double2(n < 0 ? 1.0 : power).store(powers + powerAt(n));
    }
}

void filterChain(double* frames, std::size_t count, const double* powers, BiquadChain& chain) {
    Steps steps(frames, count, powers, chain);
    constexpr std::size_t behind = (filters - 1) * lag;
    std::size_t s = 0;
    for (; s <= behind; ++s)
        steps.step(s, true);
    for (; s + 1 < count; ++s)
        steps.step(s, false);
    for (; s < count + behind; ++s)
        steps.step(s, true);
}

} // namespace vanta::wide
