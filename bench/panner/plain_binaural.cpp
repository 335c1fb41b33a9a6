/*
 * Runs stereo blocks through two binaural panners that place a sound by giving the two ears
 * different delays and levels. `initialize` has to come first, because `start` sizes the delay
 * rings and fills the interpolation window. Each panner's `nextBuffer` then applies the width
 * stage in place, smooths its controls, writes each channel into its own ring and reads it back at
 * a fractional delay through `interpolate`. `Quorel2` does this in double precision and afterwards
 * sends each ear through its own `EQ4`, whose filter memories and gliding coefficients carry over
 * from block to block.
 */
#include "bench/panner/plain_binaural.h"

#include "quorel/algos/eq4.h"

#include <cmath>

namespace plain {
namespace {

using std::numbers::pi;
constexpr long double longPi = std::numbers::pi_v<long double>;

template <class Sample, std::size_t taps>
void start(BinauralState<Sample, taps>& state, float sampleRate, double glideSeconds, double ringSeconds,
           const std::array<double, 4>& windowTerms) {
    state.sampleRate = sampleRate;
    state.widthStage.initialize(sampleRate);
    state.itdSmoother.initialize(0, glideSeconds, 1e-6, sampleRate);
    state.panSmoother.initialize(0, glideSeconds, 1e-6, sampleRate);
    // `resize` rounds up to a power of two, which the ring's index mask relies on: 0.004 s at 44.1
    // kHz asks for 176 + 64 = 240 samples and gets 256.
    for (auto& delay : state.delays)
        delay.resize(int(ringSeconds * sampleRate) + int(taps));
    // The window is symmetric about index taps / 2 - 1, which `interpolate` pairs with n = 0. The
    // last entry is left at zero, so the tap n = taps / 2 carries no weight.
    for (std::size_t i = 0; i < taps - 1; ++i) {
        const auto angle = double(2 * longPi * i / (taps - 2));
        state.window[i] = Sample(windowTerms[0] - windowTerms[1] * std::cos(angle) +
                                 windowTerms[2] * std::cos(2 * angle) - windowTerms[3] * std::cos(3 * angle));
    }
}

/// The windowed sinc at `position`, times pi. `Angle` is the precision of the sine's argument.
template <class Angle, class Sample, std::size_t taps>
Sample interpolate(const CircularBuffer<Sample>& buffer, const std::array<Sample, taps>& window,
                   Sample position, Sample smallestFraction) {
    constexpr int half = taps / 2;
    // Truncation rounds down only while the position is not negative, hence the twice the ring
    // size that callers add.
    const int k = int(position);
    // A fraction of 0 would divide by zero at n = 0. With the tiny floor, that tap's quotient and
    // the sine below cancel to about pi times the sample.
    const Sample f = std::max(position - Sample(k), smallestFraction);
    Sample sum = 0;
    for (int n = 1 - half; n <= half; ++n)
        sum += Sample(n % 2 == 0 ? 1 : -1) * window[n + half - 1] * buffer[k + n] / (f - Sample(n));
    // sin(pi * (f - n)) is sin(pi * f) with its sign flipped for odd n, so one sine serves all
    // taps.
    return Sample(sum * std::sin(std::numbers::pi_v<Angle> * f));
}

EQ4::Coefficients inSinglePrecision(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {float(b0 / a0), float(b1 / a0), float(b2 / a0), float(a1 / a0), float(a2 / a0)};
}

EQ4::Coefficients lowShelf(double omega, double alpha, double gain) {
    const auto a = double(std::pow(10.0L, gain / 40));
    const double c = std::cos(omega), slope = 2 * std::sqrt(a) * alpha;
    return inSinglePrecision(a * ((a + 1) - (a - 1) * c + slope), 2 * a * ((a - 1) - (a + 1) * c),
                             a * ((a + 1) - (a - 1) * c - slope), (a + 1) + (a - 1) * c + slope,
                             -2 * ((a - 1) + (a + 1) * c), (a + 1) + (a - 1) * c - slope);
}

EQ4::Coefficients peak(double omega, double alpha, double gain) {
    const auto a = double(std::pow(10.0L, gain / 40));
    const double c = std::cos(omega);
    return inSinglePrecision(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

// `corner` is a fraction of the sample rate, not an angle as in the other bands: 8800 Hz at 48 kHz
// is 0.183.
EQ4::Coefficients highShelf(double corner, double gain) {
    const auto g = double(std::pow(10.0L, gain / 20));
    const double kappa = 1 / (1 - std::cos(2 * pi * 0.43));
    // For a positive `g`, `d0` and `d1` stay above about -0.251, which keeps both square roots
    // below real.
    const double d0 = (1 / (corner * corner * g) + 1.3520822065981613) * 0.20264236728467555 - kappa;
    const double d1 = (g / (corner * corner) + 1.3520822065981613) * 0.20264236728467555 - kappa;
    const double pole = d0 / (d0 + 1 + std::sqrt(2 * d0 + 1));
    const double zeroTerm = -d1 / (d1 + 1 + std::sqrt(2 * d1 + 1));
    const double b0 = (1 - pole) / (1 + zeroTerm);
    // Deriving the feedback term from the other two fixes the gain at 0 Hz to exactly 1, whatever
    // the shelf does above.
    return {b0, zeroTerm * b0, 0, b0 + zeroTerm * b0 - 1, 0};
}

} // namespace

void Quorel::initialize(float sampleRate) {
    start(state_, sampleRate, 0.05, 0.004, {0.42, 0.5, 0.08, 0});
}

void Quorel::nextBuffer(StereoBlock block, double pan, double width, double itd) {
    auto& [rate, widthStage, itdSmoother, panSmoother, delays, window] = state_;
    widthStage.nextBuffer(block, width);
    const float floorGain = std::min(1.0f, float(itd)) * 0.005585f;
    const float baseDelay = 32 + 0.00085f * rate;
    for (Stereo& frame : block) {
        // The pan's target depends on the smoothed `t`, so it is set anew for each frame: a full
        // pan aims at 0.813 when t = 1 and at 1 when t = 0.
        itdSmoother.setTarget(float(itd));
        const auto t = float(itdSmoother.nextValue());
        panSmoother.setTarget((0.813 + 0.187 * std::max(0.0, 1.0 - t)) * float(pan));
        const auto u = float(panSmoother.nextValue());
        // At 48 kHz with pan and itd at 1, u settles at 0.813 and `half` at 19.5, so the left ear
        // lags by 92.3 samples and the right by 53.3.
        const float half = t * std::cos((u - 1) * 1.5707964f) * 0.00085f * 0.5f * rate;

        const auto ear = [&](int channel, float side) {
            CircularBuffer<float>& buffer = delays[channel];
            buffer.write(float(frame[channel]));
            const float position =
                float(buffer.writeIndex) - (baseDelay + side * half) + float(2 * buffer.size);
            const float gain = std::cos((u + side) * 0.7853982f) * 1.30221f + floorGain;
            return gain * 0.31830987f * interpolate<float>(buffer, window, position, 1e-7f);
        };
        // Both ears are worked out before the frame is overwritten, each from its own channel.
        frame = {ear(0, 1), ear(1, -1)};
    }
}

void EQ4::initialize(float sampleRate) {
    *this = {};
    sampleRate_ = sampleRate;
}

void EQ4::nextBuffer(std::span<double> samples, const std::array<double, 4>& gains) {
    const auto omega = [&](int frequency) { return double(2 * longPi * frequency / sampleRate_); };
    const std::array<Coefficients, 4> targets = {
        lowShelf(omega(15), std::sin(omega(15)) / 0.73, gains[0]),
        peak(omega(150), std::sin(omega(150)) / 0.42435, gains[1]),
        peak(omega(1500), 2 * std::sin(omega(1500)), gains[2]),
        highShelf(8800.0 / sampleRate_, gains[3]),
    };
    // The first block after `initialize` starts on its targets, rather than gliding up from
    // all-zero coefficients that would mute it.
    if (!initialized_)
        current_ = targets;
    initialized_ = true;

    // A one-pole glide with a time constant of 0.09 s: at 48 kHz, 63% of a change is covered after
    // 4320 samples.
    const double factor = 1 - std::exp(-1 / (double(0.09f) * sampleRate_));
    for (std::size_t band = 0; band < targets.size(); ++band) {
        Coefficients& c = current_[band];
        for (double& sample : samples) {
            for (std::size_t i = 0; i < c.size(); ++i)
                c[i] += (targets[band][i] - c[i]) * factor;
            sample = memories_[band].nextSample(sample, {c[0], c[1], c[2], c[3], c[4]});
        }
    }
}

void Quorel2::initialize(float sampleRate) {
    start(state_, sampleRate, 0.025, 0.008,
          {0.3635819267707608, 0.4891774371450171, 0.1365995139786921, 0.01064112210553003});
    for (EQ4& equaliser : equalisers_)
        equaliser.initialize(sampleRate);
}

void Quorel2::nextBuffer(StereoBlock block, double pan, double width, double itd, double spectral) {
    auto& [rate, widthStage, itdSmoother, panSmoother, delays, window] = state_;
    widthStage.nextBuffer(block, width);
    itdSmoother.setTarget(float(itd));
    panSmoother.setTarget(float(pan));
    const double baseDelay = 64 + 0.00065f * rate;

    // The copy is taken after the width stage so that it holds the widened signal; the spans write
    // into it, and the last loop puts it back into the block.
    quorel::SplitBlock<double> signal(block);
    const std::array<std::span<double>, 2> channels = {signal.left.span(), signal.right.span()};
    for (std::size_t i = 0; i < block.size(); ++i) {
        const double t = itdSmoother.nextValue(), p = panSmoother.nextValue();
        const double half = t * std::cos((p - 1) * pi / 2) * 0.00065 * 0.5 * rate;
        // Taking off the excess pins the nearer ear to a delay of 63, the least that the taps
        // allow. At 48 kHz with t = p = 1, `half` is 15.6 and the delays are 94.2 on the left and
        // 63 on the right.
        const double excess = baseDelay - std::abs(half) - 63;
        for (const int channel : {0, 1}) {
            const double side = channel == 0 ? 1 : -1;
            CircularBuffer<double>& buffer = delays[channel];
            buffer.write(channels[channel][i]);
            const double delay = std::max(63.0, baseDelay + side * half - excess);
            // `writeIndex` is already one past the newest sample. At a delay of 63 the last
            // weighted tap, n = 63, therefore lands exactly on that sample.
            const double position = buffer.writeIndex - (delay + 1) + 2 * buffer.size;
            // A centred pan gives both ears a level of 1; hard right leaves the left at 0.845 and
            // lifts the right to 1.064.
            const double level = std::cos((p + side) * pi / 4) * 0.21885559696832663 + 0.8452457232830662;
            channels[channel][i] =
                level * 0.291317207831936 * interpolate<long double>(buffer, window, position, 1e-15);
        }
    }

    // The pan goes in unsmoothed here, since `EQ4` glides its own coefficients. A `spectral` of 0
    // makes every band flat.
    const quorel::BandLevels levels = quorel::getBandLevels(pan);
    for (const int channel : {0, 1}) {
        const auto gain = [&](int band) { return levels[band][channel] * spectral; };
        equalisers_[channel].nextBuffer(channels[channel], {gain(0), gain(1), gain(2), gain(3)});
    }
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = signal.frame(i);
}

} // namespace plain
