#pragma once

#include "vanta/dsp/stereo.h"

#include <cstdint>

namespace corvex::peak {
struct Terms;
}

namespace corvex {

/// The digit is the order.
enum class IvantsovType : std::int32_t {
    highpass1,
    lowpass1,
    allpass1,
    highShelf1,
    lowShelf1,
    highpass2,
    bandpass2,
    lowpass2,
    allpass2,
    notch2,
    highShelf2,
    lowShelf2,
    peak2,
};

/// Ivantsov's state-space filter, one for each channel. Its response follows the analog one up to half the
/// sample rate instead of being squeezed there, and it may be retuned at every sample. Coefficients are
/// recomputed only after a setting has changed.
class IvantsovIIR {
public:
    using Stereo = vanta::Stereo;

    /// Even, as the designs are made two frames at a time.
    static constexpr std::size_t maxGlidingFrames = 32;

    /// Clears the memory and keeps the settings.
    void initialize(double sampleRate);
    /// Whether a gliding peak may use AVX registers where the processor has them; they may, after
    /// `initialize`.
    void allowWideRegisters(bool allowed);

    void setType(IvantsovType type) {
        frequencyDirty_ |= type != type_;
        type_ = type;
    }
    /// The centre or corner in Hz, which may lie above half the sample rate.
    void setFrequency(Stereo frequency) { assign(frequency_, frequency, frequencyDirty_); }
    /// 1 / (2 Q).
    void setDamping(Stereo damping) { assign(damping_, damping, coefficientsDirty_); }
    /// The linear gain of a shelf or peak.
    void setGain(Stereo gain) { assign(gain_, gain, coefficientsDirty_); }

    /// The processing calls do this themselves.
    void recomputeCoeffsIfNeeded() {
        if (frequencyDirty_ || coefficientsDirty_)
            recomputeCoeffs();
    }

    Stereo nextSample(Stereo x) {
        recomputeCoeffsIfNeeded();
        return state_.nextSample(x, coefficients_);
    }

    void nextBuffer(vanta::StereoBlock block);

    /// As if `setGain(gains[i])` came before the `i`th frame, for a gain that glides while the frequency and
    /// damping stand: a peak's designs then share their terms, and are made many frames at a time. At most
    /// `maxGlidingFrames` frames.
    void nextBufferGlidingGain(vanta::StereoBlock block, std::span<const Stereo> gains);

    /// For slow modulation, at the cost of one design per block: the coefficients move in a straight line,
    /// and are those of `frequency` at the block's last sample.
    void nextBufferSweepingTo(vanta::StereoBlock block, Stereo frequency);

private:
    struct Coefficients {
        Stereo inputGain = 1;
        Stereo feedback = 0;
        Stereo state1Tap = 1;
        Stereo state2Tap = 0;
        Stereo inputTap = 1;
    };

    struct State {
        Stereo s1 = 0, s2 = 0;

        /// A peak's first state's tap is 1, and its product can be left out.
        template <bool firstTapIsOne = false>
        Stereo nextSample(Stereo x, const Coefficients& c) {
            const Stereo v = (x - s1 - c.feedback * s2) * c.inputGain;
            const Stereo y = (firstTapIsOne ? s1 : c.state1Tap * s1) + c.state2Tap * s2 + c.inputTap * v;
            *this = {s1 + v, -s2 - c.feedback * v};
            return y;
        }
    };

    static void assign(Stereo& setting, Stereo value, bool& dirty) {
        dirty |= any(setting != value);
        setting = value;
    }

    void recomputeCoeffs();
    /// The frames of a gliding peak, with one gain more than frames if their count is odd. The wide one
    /// leaves them as they are, and returns false, where its estimates do not reach.
    bool glideWide(vanta::StereoBlock block, const double* gains, const peak::Terms& terms);
    void glideNarrow(vanta::StereoBlock block, const Stereo* gains, const peak::Terms& terms);
    Coefficients designFirstOrder() const;
    Coefficients designSecondOrder() const;

    IvantsovType type_ = IvantsovType::highpass1;
    bool coefficientsDirty_ = true;
    bool frequencyDirty_ = true;
    double sampleRate_ = 1;
    bool wide_ = false;
    Stereo frequency_ = 1;
    Stereo damping_ = 1;
    Stereo gain_ = 1;

    Stereo inverseFrequency_ = 0;
    Stereo warp_ = 0;
    Coefficients coefficients_;
    State state_;
};

} // namespace corvex
