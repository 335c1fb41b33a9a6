// The passes that light a surface by its normal and its material.

#include "vanta/gui/lighting/passes.h"
#include "vanta/math/simd_exponential.h"

namespace vanta {
namespace {

// The wrap falls from 0.24 on a smooth surface to -0.26 on a rough one. Facing straight away, the
// smooth one gets -0.24 / 0.76, about -0.32, and the rough one 0.26 / 1.26, about 0.21; facing the
// light, both get 1.
constexpr float wrapOfSmooth = 0.24f;
constexpr float wrapOfRough = -0.26f;

constexpr float specularGain = 10;
constexpr float highlightWideningByCurvature = 0.00004f;
constexpr float smallestCosine = 0.001f;
/// As a power of two: far below what shows, and far above the slow denormal numbers.
constexpr float faintestHighlight = -60;

constexpr float skyboxLevelOfRough = 6;
constexpr float skyboxBlurByCurvature = 0.00001f; ///< For each of the skybox's pixels.

} // namespace

void PassDirectionalLight::render(int /*threadIndex*/, const CompositorPassBuffers& buffers) {
    const Vector3x4 direction = inAllLanes(light2Dir);
    const Vector3x4 color = inAllLanes(light2Color);
    buffers.tile.forEachQuad([=](Quad& quad, int, int) {
        const Float4 wrap = wrapOfSmooth + (wrapOfRough - wrapOfSmooth) * quad.roughness();
        // Not clamped: a smooth surface that faces away takes light back.
        const Float4 facing = (dot(quad.normal, direction) * 0.5f + 0.5f - wrap) / (1 - wrap);
        quad.light += quad.baseColor() * color * facing;
    });
}

PassSpecularLight::PassSpecularLight(const MultipassCompositor& compositor) : CompositorPass(compositor) {
    // The exponent falls from 2.24 * e^5.5, about 548, at roughness 0 to 2.24 at 255, by the same
    // factor at each step.
    constexpr float exponentOfRoughest = 2.24f;
    constexpr float logRange = 5.5f;
    for (std::size_t roughness = 0; roughness < exponentOfRoughness_.size(); ++roughness)
        exponentOfRoughness_[roughness] =
            exponentOfRoughest * std::exp(logRange * (1 - float(roughness) / 255));
}

void PassSpecularLight::render(int /*threadIndex*/, const CompositorPassBuffers& buffers) {
    const Vector3x4 direction = inAllLanes(light3Dir);
    const Vector3x4 color = inAllLanes(light3Color * specularGain);
    struct Highlight {
        Float4 cosine;
        Float4 exponent;
        Float4 peak;
    };
    const auto highlightOf = [&](const Quad& quad) {
        // Roughness is the lowest byte, so the mask keeps each table index between 0 and 255.
        const Int4 roughness = quad.material & 255;
        const auto exponentAt = [&](int lane) { return exponentOfRoughness_[std::size_t(roughness[lane])]; };
        const Float4 flatExponent(exponentAt(0), exponentAt(1), exponentAt(2), exponentAt(3));
        // Curvature widens sharp highlights far more than broad ones. At a curvature of 100, an
        // exponent of 548 drops to about 172 while 2.24 barely moves, and the peak shrinks to
        // about 173 / 549.
        const Float4 exponent =
            flatExponent / (1 + highlightWideningByCurvature * flatExponent * quad.curvature);
        const Float4 gloss = (1 - quad.roughness()) * (1 - 0.5f * quad.metalness()) * quad.specular();
        // The floor under the cosine keeps `log2` in the second stage away from zero and negative
        // numbers.
        return Highlight{.cosine = max(dot(quad.normal, unit(quad.toViewer + direction)), smallestCosine),
                         .exponent = exponent,
                         // A widened highlight is dimmer, as it holds the same energy.
                         .peak = gloss * (exponent + 1) / (flatExponent + 1)};
    };
    buffers.tile.forEachQuadInStages(highlightOf, [&](Quad& quad, const Highlight& highlight) {
        const Float4 falloff = exp2(max(highlight.exponent * log2(highlight.cosine), faintestHighlight));
        quad.light += quad.baseColor() * color * highlight.peak * falloff;
    });
}

[[gnu::flatten]] void PassSkyboxReflections::render(int /*threadIndex*/,
                                                    const CompositorPassBuffers& buffers) {
    const Skybox* const skybox = skybox_.get();
    if (!skybox || skybox->numPixels() == 0)
        return;
    const Float4 blurByCurvature = skyboxBlurByCurvature * float(skybox->numPixels());
    const Float4 strength = skyboxAmount * Quad::perByte;
    const auto placeMirrored = [&](const Quad& quad) {
        // This is the reflected direction negated, hence the opposite signs of x and y below. A
        // flat normal seen head on gives (0, 0, -1), which lands in the skybox's middle.
        const Vector3x4 mirrored = quad.toViewer - quad.normal * (2 * dot(quad.normal, quad.toViewer));
        // Halving the logarithm turns a ratio of areas into one of lengths, as each level halves
        // both sides. With a million pixels and a curvature of 1.5, it is half of log2(16), so
        // about 2 levels.
        const Float4 level = skyboxLevelOfRough * quad.roughness() +
                             0.5f * piecewiseLinearLog2(1 + quad.curvature * blurByCurvature);
        return skybox->locate(0.5f - 0.5f * mirrored.x, 0.5f + 0.5f * mirrored.y, level);
    };
    buffers.tile.forEachQuadInStages(placeMirrored, [&](Quad& quad, const Skybox::Place& place) {
        // Sampling is skipped only if all four pixels are without metal; in a mixed quad the
        // factor zeroes the others.
        if (any(quad.metalness() > 0))
            quad.light += quad.baseColor() * skybox->sample(place) * (strength * quad.metalness());
    });
}

} // namespace vanta
