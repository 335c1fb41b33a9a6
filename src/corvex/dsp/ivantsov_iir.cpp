/*
 * Designs and runs a two-state stereo filter whose coefficients may change between samples.
 * Setters mark what has changed, and the next processing call turns the frequency into an inverse
 * frequency and a warp, then those with damping and gain into five coefficients. A gliding peak
 * takes a shorter route: it works out the terms its frames share, lets the wide kernel try the
 * block, and otherwise designs in small batches. The block calls work on local copies of the state
 * and store it back, so that the next block carries on from there.
 */
#include "corvex/dsp/ivantsov_iir.h"

#include "corvex/dsp/peak_designs.h"
#include "corvex/dsp/peak_designs_wide.h"
#include "vanta/math/cpu.h"

#include "vanta/core/fatal.h"

#include <array>
#include <cassert>

#include <numbers>

namespace corvex {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;
using vanta::Stereo;

/// The fit that chooses how far the frequency axis is warped, for one filter order.
struct WarpFit {
    // The inverse frequency is the sample rate over frequency x `angularScale`. At half the sample
    // rate the first-order fit gives 2 / (2 pi) = 0.3183, its `atNyquist`.
    double angularScale;
    double atNyquist; ///< The inverse frequency there, and the warp from there on.
    double k1, k2, k3;
};

constexpr WarpFit firstOrderFit = {2 * pi, 0.3183098861837907, 0.0584335750974, 0.408249999896,
                                   0.0459329400275};
constexpr WarpFit secondOrderFit = {pi * sqrt2, 0.45015815807855303, 0.116867150195, 0.577352686692,
                                    0.091865880055};

/// The two terms that an analog pair of poles, or of zeros, contributes to the coefficients.
struct RootPair {
    Stereo product;
    Stereo sum;

    /// `h` is the squared inverse frequency, `e` the squared warp, `d2` the squared damping.
    RootPair(Stereo h, Stereo e, Stereo d2) {
        // The root below equals sqrt((e - h)^2 + 4 d2 e h), so it is real for any real damping and
        // at least |e - h|, which keeps the radicand of `sum` from going negative too.
        const Stereo skew = (2 * d2 - 1) * h;
        product = sqrt(e * e + 2 * skew * e + h * h);
        sum = sqrt(product + (e + skew));
    }

    Stereo total() const { return sum + product + 0.5; }
};

} // namespace

void IvantsovIIR::initialize(double sampleRate) {
    sampleRate_ = sampleRate;
    // This also undoes an earlier ban on wide registers, so a caller that wants one must set it
    // again after `initialize`.
    allowWideRegisters(true);
    // The inverse frequency depends on the sample rate, and no setter notices when that changes.
    frequencyDirty_ = true;
    state_ = {};
}

void IvantsovIIR::allowWideRegisters(bool allowed) {
    wide_ = allowed && vanta::hasWideRegisters();
}

void IvantsovIIR::recomputeCoeffs() {
    // This relies on the order of the enumerators: all first-order types must stay ahead of
    // `highpass2`.
    const bool firstOrder = type_ < IvantsovType::highpass2;
    if (frequencyDirty_) {
        const WarpFit& fit = firstOrder ? firstOrderFit : secondOrderFit;
        const Stereo a = inverseFrequency_ = sampleRate_ / (frequency_ * fit.angularScale);
        // Both branches are computed and one is picked for each channel. Where the quotient is
        // picked, a * a is above `k3`, so its denominator cannot be zero; for low frequencies the
        // warp tends to `k2`.
        warp_ = select(a > fit.atNyquist, (fit.k1 - a * a) * fit.k2 / (fit.k3 - a * a), fit.atNyquist);
    }
    coefficients_ = firstOrder ? designFirstOrder() : designSecondOrder();
    frequencyDirty_ = coefficientsDirty_ = false;
}

IvantsovIIR::Coefficients IvantsovIIR::designFirstOrder() const {
    const Stereo a = inverseFrequency_, b = warp_;
    const auto root = [&](Stereo scale) { return sqrt(scale * a * a + b * b) + 0.5; };
    const auto design = [](Stereo pole, Stereo state1Tap, Stereo inputTap) {
        // `feedback` and `state2Tap` keep their default of 0, which cuts the second state out of
        // the output. With a constant input v settles at 0 and s1 at the input, so `state1Tap` is
        // the gain at zero frequency.
        return Coefficients{.inputGain = 1 / pole, .state1Tap = state1Tap, .inputTap = inputTap};
    };

    switch (type_) {
    case IvantsovType::highpass1: return design(root(1), 0, a);
    case IvantsovType::lowpass1: return design(root(1), 1, b + 0.5);
    case IvantsovType::allpass1: return design(root(1), 1, 1 - root(1));
    case IvantsovType::highShelf1: return design(root(1 / gain_), 1, root(gain_));
    // A low shelf is the high shelf of the inverse gain, with the whole output multiplied by the
    // gain.
    case IvantsovType::lowShelf1: return design(root(gain_), gain_, gain_ * root(1 / gain_));
    default: vanta::fatalError("unknown filter type");
    }
}

IvantsovIIR::Coefficients IvantsovIIR::designSecondOrder() const {
    const Stereo a = inverseFrequency_, b = warp_, d = damping_;
    const Stereo g = a * a, e = b * b, d2 = d * d;
    const auto design = [](const RootPair& poles, Stereo state1Tap, Stereo zeroProduct, Stereo inputTap) {
        // Where the zeros' product equals the poles', the second state's tap becomes 2 P / sqrt(2
        // P), the same as the feedback.
        const Stereo t = sqrt(2 * poles.product);
        return Coefficients{1 / poles.total(), t, state1Tap, 2 * zeroProduct / t, inputTap};
    };
    // With a gain of 1 the poles and zeros coincide: the input tap cancels the input gain, the
    // second state's tap equals the feedback, and the output is the input itself.
    const auto equaliser = [&](const RootPair& poles, const RootPair& zeros, Stereo outputGain) {
        return design(poles, outputGain, outputGain * zeros.product, outputGain * zeros.total());
    };

    switch (type_) {
    case IvantsovType::highpass2: return design({g, e, d2}, 0, g, g);
    case IvantsovType::bandpass2: return design({g, e, d2}, 0, 2 * a * d * b, (b + 1 / sqrt2) * 2 * a * d);
    case IvantsovType::lowpass2: return design({g, e, d2}, 1, e, sqrt2 * b + e + 0.5);
    case IvantsovType::notch2: return design({g, e, d2}, 1, g - e, g - e + 0.5);
    case IvantsovType::allpass2: {
        const RootPair poles(g, e, d2);
        // The input tap is the poles' total with the sign of `sum` turned round.
        return design(poles, 1, poles.product, poles.product - poles.sum + 0.5);
    }
    case IvantsovType::highShelf2: return equaliser({g / sqrt(gain_), e, d2}, {g * sqrt(gain_), e, d2}, 1);
    case IvantsovType::lowShelf2: return equaliser({g * sqrt(gain_), e, d2}, {g / sqrt(gain_), e, d2}, gain_);
    // A gain of 4 halves the poles' damping and doubles the zeros', and the ratio of the two is
    // the gain at the centre.
    case IvantsovType::peak2: return equaliser({g, e, d2 / gain_}, {g, e, d2 * gain_}, 1);
    default: vanta::fatalError("unknown filter type");
    }
}

void IvantsovIIR::nextBuffer(vanta::StereoBlock block) {
    recomputeCoeffsIfNeeded();
    const Coefficients c = coefficients_;
    State state = state_;
    for (Stereo& frame : block)
        frame = state.nextSample(frame, c);
    state_ = state;
}

void IvantsovIIR::nextBufferGlidingGain(vanta::StereoBlock block, std::span<const Stereo> gains) {
    assert(gains.size() == block.size() && block.size() <= maxGlidingFrames);
    // Only the peak has shared terms; other types are redesigned frame by frame. Returning on an
    // empty block also protects the calls of `gains.back()` below.
    if (type_ != IvantsovType::peak2 || block.empty()) {
        for (std::size_t i = 0; i < block.size(); ++i) {
            setGain(gains[i]);
            block[i] = nextSample(block[i]);
        }
        return;
    }
    recomputeCoeffsIfNeeded();

    // For a peak the gain only scales d2, so `RootPair` splits into parts that stand still and
    // slopes: product is sqrt(base + productSlope x s) and sum is sqrt(product + spread + sumSlope
    // x s), where s is 1 / gain for the poles and gain for the zeros.
    const Stereo g = inverseFrequency_ * inverseFrequency_, e = warp_ * warp_, d2 = damping_ * damping_;
    const Stereo spread = e - g;
    peak::Terms terms;
    const auto fill = [](double* lanes, Stereo value) {
        value.store(lanes);
        value.store(lanes + 2);
    };
    fill(terms.spread, spread);
    fill(terms.base, spread * spread);
    fill(terms.productSlope, 4 * g * e * d2);
    fill(terms.sumSlope, 2 * g * d2);

    // An odd frame out is designed twice, as the registers take two frames at a time.
    const std::size_t frames = block.size();
    std::array<Stereo, maxGlidingFrames> paddedGains;
    const Stereo* gainOfFrame = gains.data();
    if (frames % 2 != 0) {
        std::copy(gains.begin(), gains.end(), paddedGains.begin());
        // Five frames get a sixth gain equal to the fifth. There is room for it because
        // `maxGlidingFrames` is even, so an odd count is at least one short of it.
        paddedGains[frames] = gains.back();
        gainOfFrame = paddedGains.data();
    }
    // A refused wide run leaves the block and the state untouched, so the narrow one can start
    // from the same point.
    if (!wide_ || !glideWide(block, reinterpret_cast<const double*>(gainOfFrame), terms))
        glideNarrow(block, gainOfFrame, terms);
    // Set without marking anything dirty, since `coefficients_` already holds the design for this
    // gain.
    gain_ = gains.back();
}

bool IvantsovIIR::glideWide(vanta::StereoBlock block, const double* gains, const peak::Terms& terms) {
    static_assert(maxGlidingFrames <= peak::Glide::maxFrames);
    std::array<double, 4> state;
    state_.s1.store(state.data());
    state_.s2.store(state.data() + 2);
    std::array<Stereo, 4> last;
    if (!peak::wide::glide({reinterpret_cast<double*>(block.data()), gains, block.size(), state.data(),
                            reinterpret_cast<double*>(last.data())},
                           terms))
        return false;
    // Reached only on success, so a refusal leaves the members as they were. The packing matches
    // the stores above: s1 left and right, then s2.
    state_ = {Stereo::load(state.data()), Stereo::load(state.data() + 2)};
    coefficients_ = {last[0], last[1], 1, last[2], last[3]};
    return true;
}

void IvantsovIIR::glideNarrow(vanta::StereoBlock block, const Stereo* gains, const peak::Terms& terms) {
    const std::size_t frames = block.size();
    std::array<Stereo, maxGlidingFrames> inputGain, feedback, state2Tap, inputTap;
    const auto lanes = [](std::array<Stereo, maxGlidingFrames>& values, std::size_t frame) {
        return reinterpret_cast<double*>(values.data() + frame);
    };
    Coefficients c = coefficients_;
    State state = state_;
    // A few frames at a time, so that the filter's chain of steps overlaps the next frames' designs.
    constexpr std::size_t framesPerDesign = 8;
    for (std::size_t start = 0; start < frames; start += framesPerDesign) {
        const std::size_t end = std::min(frames, start + framesPerDesign);
        // Rounded up to an even count: a last batch of 5 frames designs 6, reading the padded
        // gain, and the loop below ignores the sixth design.
        const std::size_t designed = end - start + (end - start) % 2;
        const peak::Designs designs{reinterpret_cast<const double*>(gains + start), lanes(inputGain, start),
                                    lanes(feedback, start), lanes(state2Tap, start), lanes(inputTap, start)};
        // The count is in doubles, two for each frame.
        peak::design<Stereo>(designs, terms, 2 * designed);
        for (std::size_t i = start; i < end; ++i) {
            c = {inputGain[i], feedback[i], 1, state2Tap[i], inputTap[i]};
            block[i] = state.nextSample<true>(block[i], c);
        }
    }
    state_ = state;
    coefficients_ = c;
}

void IvantsovIIR::nextBufferSweepingTo(vanta::StereoBlock block, Stereo frequency) {
    // An empty block would make `share` infinite. Returning here also leaves the frequency setting
    // unchanged.
    if (block.empty())
        return;
    // Settings still pending take effect at once, so that only the frequency's change is spread
    // over the block.
    recomputeCoeffsIfNeeded();
    Coefficients c = coefficients_;
    setFrequency(frequency);
    recomputeCoeffsIfNeeded();

    // The first state's tap does not depend on the frequency.
    const double share = 1 / double(block.size());
    const Stereo inputGainStep = (coefficients_.inputGain - c.inputGain) * share;
    const Stereo feedbackStep = (coefficients_.feedback - c.feedback) * share;
    const Stereo state2TapStep = (coefficients_.state2Tap - c.state2Tap) * share;
    const Stereo inputTapStep = (coefficients_.inputTap - c.inputTap) * share;
    State state = state_;
    for (Stereo& frame : block) {
        // Stepping comes before filtering: with 4 frames the first uses a quarter of the change
        // and the last all of it. Rounding in these sums does not build up over blocks, as
        // `coefficients_` keeps the exact design.
        c.inputGain += inputGainStep;
        c.feedback += feedbackStep;
        c.state2Tap += state2TapStep;
        c.inputTap += inputTapStep;
        frame = state.nextSample(frame, c);
    }
    state_ = state;
}

} // namespace corvex
