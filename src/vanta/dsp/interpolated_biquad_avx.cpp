#include "vanta/dsp/interpolated_biquad_wide.h"
#include "vanta/math/simd_wide.h"

namespace vanta::wide {
namespace {

constexpr std::size_t filters = 4, lag = chainLag;

/// Filters 0 and 1 share the first register of each row, 2 and 3 the second.
struct Registers {
    Double4 x1, x2, y1, y2;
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
        if (edge) {
            startAt<1>(s);
            startAt<2>(s);
            startAt<3>(s);
        }
        const Double2 input = !edge || s < count_ ? Double2::load(frames_ + 2 * s) : Double2(0.0);
        // What each filter gave `lag` steps before.
        const Double4 lowGiven = lag == 1 ? low_.y1 : low_.y2, highGiven = lag == 1 ? high_.y1 : high_.y2;
        const Double4 lowInput = Double4::fromHalves(input, lowerHalf(lowGiven));
        const Double4 highInput = middleHalves(lowGiven, highGiven);
        advance(low_, s, 0, lowInput);
        advance(high_, s, 4, highInput);
        constexpr std::size_t behind = (filters - 1) * lag;
        if (!edge || s >= behind)
            upperHalf(high_.y1).store(frames_ + 2 * (s - behind));
        if (edge) {
            finishAt<0>(s);
            finishAt<1>(s);
            finishAt<2>(s);
            finishAt<3>(s);
        }
    }

    /// The coefficients of the block's last frame, where every filter ends.
    [[gnu::always_inline]] void keepLastCoefficients() const {
        const Double4 power(powers_[powerAt(std::ptrdiff_t(count_) - 1)]);
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t lane = 0; lane < 8; lane += 4)
                glided(i, lane, power).store(chain_.last[i] + lane);
    }

private:
    [[gnu::always_inline]] Registers loaded(std::size_t r) const {
        return {Double4::load(chain_.memory[0] + 4 * r), Double4::load(chain_.memory[1] + 4 * r),
                Double4::load(chain_.memory[2] + 4 * r), Double4::load(chain_.memory[3] + 4 * r)};
    }

    /// Coefficient `i` (b0, b1, b2, a1, a2) in the four lanes from `lane`.
    [[gnu::always_inline]] Double4 glided(std::size_t i, std::size_t lane, Double4 power) const {
        return mulAdd(Double4::load(chain_.distances[i] + lane), power,
                      Double4::load(chain_.goals[i] + lane));
    }

    // Each coefficient is made where it is used, so that the registers hold no more than one at a time. The
    // input comes last in the sum: it waits on the filter before, which has just given it.
    [[gnu::always_inline]] void advance(Registers& m, std::size_t s, std::size_t lane, Double4 x) const {
        const Double4 power = Double4::load(powers_ + powerAt(std::ptrdiff_t(s)) + lane);
        Double4 sum = glided(2, lane, power) * m.x2;
        sum = mulAdd(glided(1, lane, power), m.x1, sum);
        sum = negatedMulAdd(glided(4, lane, power), m.y2, sum);
        sum = negatedMulAdd(glided(3, lane, power), m.y1, sum);
        m = {x, m.x1, mulAdd(glided(0, lane, power), x, sum), m.y1};
    }

    // Each filter's lanes are named at compile time, so that its registers stay registers.
    template <std::size_t k>
    [[gnu::always_inline]] void startAt(std::size_t s) {
        if (s != k * lag)
            return;
        Registers& m = k < 2 ? low_ : high_;
        const auto restored = [&](Double4 value, Double2 half) {
            return k % 2 == 0 ? withLowerHalf(value, half) : withUpperHalf(value, half);
        };
        const auto row = [&](std::size_t i) { return Double2::load(chain_.memory[i] + 2 * k); };
        m = {restored(m.x1, row(0)), restored(m.x2, row(1)), restored(m.y1, row(2)), restored(m.y2, row(3))};
    }

    template <std::size_t k>
    [[gnu::always_inline]] void finishAt(std::size_t s) {
        if (s != count_ - 1 + k * lag)
            return;
        const Registers& m = k < 2 ? low_ : high_;
        const auto keep = [&](Double4 value, double* row) {
            (k % 2 == 0 ? lowerHalf(value) : upperHalf(value)).store(row + 2 * k);
        };
        keep(m.x1, chain_.memory[0]);
        keep(m.x2, chain_.memory[1]);
        keep(m.y1, chain_.memory[2]);
        keep(m.y2, chain_.memory[3]);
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
    steps.keepLastCoefficients();
}

} // namespace vanta::wide
