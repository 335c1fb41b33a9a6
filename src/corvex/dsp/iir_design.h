#pragma once

#include "vanta/dsp/biquad.h"

#include <array>
#include <complex>
#include <cstdint>
#include <limits>
#include <span>

/// The classical design chain, for one second-order section: analog prototype, z plane, coefficients.
namespace corvex {

enum class IIRType : std::int32_t { lowpass, highpass };
enum class IIRDesign : std::int32_t { butterworth, bessel, chebyshev1, chebyshev2 };

struct IIRDescriptor {
    IIRType type = IIRType::lowpass;
    IIRDesign design = IIRDesign::butterworth;
    int order = 2;
    float cutoff = 0;                                           ///< Hz.
    float rippleDb = std::numeric_limits<float>::quiet_NaN();   ///< In the pass band; Chebyshev I only.
    float stopbandDb = std::numeric_limits<float>::quiet_NaN(); ///< Attenuation; Chebyshev II only.
};

using Complex = std::complex<double>;

/// Up to two poles or zeros: both real, or a conjugate pair.
class IIRRoots {
public:
    void add(Complex root);
    std::span<const Complex> all() const { return {roots_.data(), count_}; }
    std::size_t size() const { return count_; }

private:
    std::array<Complex, 2> roots_ = {};
    std::size_t count_ = 0;
};

struct IIRLayout {
    IIRRoots poles;
    IIRRoots zeros;
    double normalGain = 1;      ///< The gain that the filter is to have ...
    double normalFrequency = 0; ///< ... at this frequency, in radians per sample.
};

/// An analog low-pass with its cutoff at 1 radian per second. `order` must be 2.
IIRLayout generateSPlaneHalfBandLowPass(IIRDesign design, int order, double rippleDb, double stopbandDb);

/// Maps the prototype to the z plane: by the matched transform for a Bessel design, else by the bilinear one.
IIRLayout poleFilterTransform(const IIRLayout& analog, double sampleRate, const IIRDescriptor& descriptor);

Complex MZT_TransformHighpass(Complex s, double scale);

class IIRFilter {
public:
    void generateCoefficients(const IIRLayout& digital);
    /// At a frequency in cycles per sample.
    Complex response(double frequency) const;

    /// Sets the memory as if a constant input had been producing `output` for ever.
    void settleAt(double output);
    double nextSample(double x) { return memory_.nextSample(x, section_); }

private:
    vanta::BiquadCoefficients<double> section_;
    vanta::BiquadDelay<double> memory_;
};

} // namespace corvex
