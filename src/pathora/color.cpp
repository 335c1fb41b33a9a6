#include "pathora/color.h"

#include "vanta/core/fatal.h"

#include <cmath>

namespace pathora {
namespace {

using vanta::Float4;

/// `gamma2` takes all channels at once, `srgb` one at a time.
template <class Gamma2, class Srgb>
void transfer(std::span<rgba> values, CanvasGammaCurve curve, Gamma2 gamma2, Srgb srgb) {
    switch (curve) {
    case CanvasGammaCurve::none: return;
    case CanvasGammaCurve::gamma2:
        for (rgba& value : values)
            value = withColor(value, gamma2);
        return;
    case CanvasGammaCurve::sRGB:
        for (rgba& value : values)
            value = {srgb(value.r), srgb(value.g), srgb(value.b), value.a};
        return;
    }
    vanta::fatalError("unknown transfer curve");
}

} // namespace

void fromGammaSpace(std::span<rgba> values, CanvasGammaCurve curve) {
    transfer(
        values, curve, [](Float4 c) { return c * c; },
        [](float c) { return c < 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); });
}

void toGammaSpace(std::span<rgba> values, CanvasGammaCurve curve) {
    // The blur's running sum and the pattern filter's negative lobes can leave a channel below zero.
    transfer(
        values, curve, [](Float4 c) { return sqrt(max(c, 0)); },
        [](float c) { return c < 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; });
}

} // namespace pathora
