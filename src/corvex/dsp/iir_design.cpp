/*
 * Turns a filter description into the coefficients of one second-order section and runs it from a
 * settled start. The prototype's poles and zeros are laid out for a cutoff of 1 radian per second,
 * moved to the z plane for the wanted cutoff and type, then multiplied out and scaled to the
 * layout's gain at its normal frequency. An infinite real part marks a zero at infinity until the
 * z-plane maps resolve it. `settleAt` reads the finished coefficients, so it must follow
 * `generateCoefficients`.
 */
#include "corvex/dsp/iir_design.h"

#include "vanta/core/fatal.h"

#include <cmath>
#include <numbers>

namespace corvex {
namespace {

using std::numbers::pi;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr Complex besselPole = {-1.5, 0.866};

void addConjugates(IIRRoots& roots, Complex root) {
    roots.add(root);
    roots.add(std::conj(root));
}

/// A Butterworth pole moved onto the ellipse that gives a ripple of `epsilon`.
Complex chebyshevPole(double epsilon, int order) {
    const double v = std::asinh(1 / epsilon) / order;
    // For order 2 this is -pi / 4, which gives the pole below the real axis; `addConjugates`
    // supplies its mirror image.
    const double angle = (1 - order) * pi / (2 * order);
    return {-std::sinh(v) * std::cos(angle), std::cosh(v) * std::sin(angle)};
}

double rippleFactor(double decibels) {
    // A ripple of 3.01 dB gives about 1. It must be above 0 dB, as both users divide by the
    // result.
    return std::sqrt(std::pow(10, decibels / 10) - 1);
}

/// The low-pass maps. A high-pass is their mirror image, with the cutoff inverted.
Complex bilinear(Complex s, double scale) {
    // The quotient tends to -1 as s grows without bound, a limit that dividing infinities would
    // not deliver.
    return s.real() == infinity ? -1 : (1.0 + scale * s) / (1.0 - scale * s);
}

Complex matched(Complex s, double scale) {
    return s.real() == infinity ? -1 : std::exp(s * scale);
}

Complex toZPlane(Complex s, double sampleRate, const IIRDescriptor& descriptor) {
    const double halfAngle = pi * descriptor.cutoff / sampleRate;
    const double k = std::tan(halfAngle);
    const bool isMatched = descriptor.design == IIRDesign::bessel;
    switch (descriptor.type) {
    case IIRType::lowpass: return isMatched ? matched(s, 2 * halfAngle) : bilinear(s, k);
    // Putting 1 / s into the low-pass map gives (s + k) / (s - k), which is the same map at scale
    // 1 / k, negated.
    case IIRType::highpass: return isMatched ? MZT_TransformHighpass(s, 1 / k) : -bilinear(s, 1 / k);
    }
    vanta::fatalError("unknown filter type");
}

/// c1 and c2 of the polynomial 1 + c1 / z + c2 / z^2 that has these roots.
std::array<double, 2> polynomialOf(const IIRRoots& roots) {
    const Complex first = roots.size() > 0 ? roots.all()[0] : 0;
    const Complex second = roots.size() > 1 ? roots.all()[1] : 0;
    // These are the terms of (1 - p / z)(1 - q / z). A conjugate pair's imaginary parts cancel,
    // and a missing root counts as 0. Two roots at -1 give 2 and 1.
    return {-(first + second).real(), (first * second).real()};
}

} // namespace

void IIRRoots::add(Complex root) {
    vanta::require(count_ < roots_.size(), "a section holds two poles and two zeros");
    roots_[count_++] = root;
}

IIRLayout generateSPlaneHalfBandLowPass(IIRDesign design, int order, double rippleDb, double stopbandDb) {
    vanta::require(order == 2, "only second-order filters are supported");
    IIRLayout layout;
    switch (design) {
    case IIRDesign::butterworth:
        // For order 2 the angle is 3 pi / 4, so the pole is -0.707 + 0.707i.
        addConjugates(layout.poles, std::polar(1.0, (order + 1) * pi / (2 * order)));
        break;
    case IIRDesign::bessel: addConjugates(layout.poles, besselPole); break;
    case IIRDesign::chebyshev1:
        addConjugates(layout.poles, chebyshevPole(rippleFactor(rippleDb), order));
        addConjugates(layout.zeros, infinity);
        break;
    case IIRDesign::chebyshev2: {
        const Complex pole = chebyshevPole(1 / rippleFactor(stopbandDb), order);
        addConjugates(layout.poles, pole / std::norm(pole));
        addConjugates(layout.zeros, {0, 1 / std::cos(pi / (2 * order))});
        break;
    }
    }
    return layout;
}

Complex MZT_TransformHighpass(Complex s, double scale) {
    return -matched(s, scale);
}

IIRLayout poleFilterTransform(const IIRLayout& analog, double sampleRate, const IIRDescriptor& descriptor) {
    IIRLayout digital;
    digital.normalGain = analog.normalGain;
    digital.normalFrequency =
        descriptor.type == IIRType::highpass ? pi - analog.normalFrequency : analog.normalFrequency;
    for (const Complex pole : analog.poles.all())
        digital.poles.add(toZPlane(pole, sampleRate, descriptor));
    for (const Complex zero : analog.zeros.all())
        digital.zeros.add(toZPlane(zero, sampleRate, descriptor));
    // Zeros that the prototype leaves out lie at infinity. They land on -1, half the sample rate,
    // for a low-pass and on 1, zero frequency, for a high-pass.
    while (digital.zeros.size() < digital.poles.size())
        digital.zeros.add(toZPlane(infinity, sampleRate, descriptor));
    return digital;
}

void IIRFilter::generateCoefficients(const IIRLayout& digital) {
    const auto [b1, b2] = polynomialOf(digital.zeros);
    const auto [a1, a2] = polynomialOf(digital.poles);
    // Stored unscaled first, because `response` reads `section_` to measure the gain that the
    // scale then corrects.
    section_ = {1, b1, b2, a1, a2};
    const double scale = digital.normalGain / std::abs(response(digital.normalFrequency / (2 * pi)));
    section_ = {scale, scale * b1, scale * b2, a1, a2};
}

Complex IIRFilter::response(double frequency) const {
    const Complex delay = std::polar(1.0, -2 * pi * frequency);
    const auto& c = section_;
    return (c.b0 + delay * (c.b1 + delay * c.b2)) / (1.0 + delay * (c.a1 + delay * c.a2));
}

void IIRFilter::settleAt(double output) {
    const auto& c = section_;
    // A constant input comes out multiplied by numerator / (1 + a1 + a2); the line below inverts
    // that to find the input.
    const double numerator = c.b0 + c.b1 + c.b2;
    // No constant input gets through a high-pass.
    const double input = numerator != 0 ? output * (1 + c.a1 + c.a2) / numerator : 0;
    memory_ = {input, input, output, output};
}

} // namespace corvex
