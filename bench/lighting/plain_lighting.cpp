/*
 * Lights a scene by evaluating every formula afresh for each pixel, with no tiles, threads or
 * results kept between pixels. For each one a `PlainPixel` first derives the normal and curvature
 * from the nine depths around it. Its methods then return separate factors for ambient light,
 * shadow, diffuse, specular, reflection and glow. `lightPlainly` weights these with the lights'
 * colours, multiplies by the base colour, adds the glow and tone maps the sum to bytes. The
 * scene's mipmap levels must be generated beforehand, since ambient light, reflection and glow
 * read the blurred ones.
 */
#include "bench/lighting/plain_lighting.h"

#include "vanta/gui/lighting/blue_noise.h"

#include <cmath>

namespace lighting_bench {
namespace {

vec3f rgb(vec4f color) {
    return {color.x, color.y, color.z};
}

vec3f fractions(RGBA pixel) {
    return vec3f{float(pixel.r), float(pixel.g), float(pixel.b)} / 255.0f;
}

class PlainPixel {
public:
    // `toViewer_` is computed from `depth_`, so `depth_` has to stay declared before it: members
    // are initialized in the order of declaration.
    PlainPixel(const Scene& scene, int x, int y)
        : scene_(scene), depth_(scene.depth.level(0)), x_(x), y_(y),
          centre_{float(x) + 0.5f, float(y) + 0.5f}, material_(fractions(scene.material.level(0).at(x, y))),
          toViewer_(
              normalized(vec3f{0.5f - float(x) / float(depth_.w), float(y) / float(depth_.h) - 0.5f, 1})) {
        const float tl = height(-1, -1), t = height(0, -1), tr = height(1, -1);
        const float l = height(-1, 0), m = height(0, 0), r = height(1, 0);
        const float bl = height(-1, 1), b = height(0, 1), br = height(1, 1);
        // Slopes across and down, where direct neighbours weigh about three times as much as
        // corners. Rows count downwards but the normal's y points up, hence -gx beside +gy. Flat
        // ground gives exactly (0, 0, 1).
        const float gx = 0.00021482276f * (0.03660695f * (tr + br - tl - bl) + 0.11811553f * (r - l));
        const float gy = 0.00021482276f * (0.03660695f * (bl + br - tl - tr) + 0.11811553f * (b - t));
        normal_ = normalized(vec3f{-gx, gy, 0.38265884f});
        // Second differences across and down, which are zero on any even slope. A single pixel 256
        // above flat ground gives -2 in both, so a curvature of 8.
        const vec2f bend =
            vec2f{tl + l + bl - 2 * (t + m + b) + tr + r + br, tl + t + tr - 2 * (l + m + r) + bl + b + br} /
            256.0f;
        curvature_ = dot(bend, bend);
    }

    // Compares the pixel with the mean of four blurred depth levels. At or above its surroundings
    // it gets 1, 11520 below them 0.5, and from 23040 below nothing.
    float ambient() const {
        float surroundings = 0;
        for (int level = 1; level <= 4; ++level)
            surroundings += scene_.depth.linearSample(level, centre_.x, centre_.y) / 4;
        return std::clamp((height(0, 0) - surroundings + 23040) / 23040, 0.0f, 1.0f);
    }

    // Walks ten steps to the upper left and upper right. A height that exceeds the pixel's own by
    // more than the step number starts to block, fully so 15360 further up. Nearer steps weigh
    // more.
    float unshadowed() const {
        const float own = height(0, 0);
        float sum = 0;
        float weight = 1;
        for (int k = 1; k <= 10; ++k) {
            const auto passing = [&](float other) {
                return std::clamp(1 + (own + float(k) - other) / 15360, 0.0f, 1.0f);
            };
            weight *= 0.78f;
            sum += weight * (0.7f * passing(height(-k, -k)) + passing(height(k, -k)));
        }
        // The weights add up to about 5.525, 1.7 times the sum of 0.78 to the powers 1 to 10, so
        // this factor brings an unobstructed pixel to 1.
        return 0.18100029f * sum;
    }

    float diffuse(vec3f toLight) const {
        // Roughness lets light reach further round. At roughness 1 the wrap is -0.26, and a
        // surface turned straight away still gets 0.26 / 1.26, about 0.21.
        const float wrap = 0.24f - 0.5f * roughness();
        return (dot(normal_, toLight) * 0.5f + 0.5f - wrap) / (1 - wrap);
    }

    float specular(vec3f toLight) const {
        // The exponent runs from about 548 at roughness 0 to 2.24 at roughness 1. Curvature lowers
        // it to q, which widens the highlight, and (q + 1) / (n + 1) dims it to match.
        const float n = std::exp(5.5f * (1 - roughness())) * 0.8f * 2.8f;
        const float q = n / (1 + 0.00004f * n * curvature_);
        // The lower bound keeps the base of pow positive; a negative one with a fractional
        // exponent would give NaN.
        const float d = std::max(dot(normal_, normalized(toViewer_ + toLight)), 0.001f);
        return (1 - roughness()) * 10 * (1 - 0.5f * metalness()) * std::pow(d, q) * (q + 1) / (n + 1) *
               material_.z;
    }

    vec3f reflection() const {
        if (scene_.skybox.levelCount() == 0)
            return {};
        const auto width = float(scene_.skybox.level(0).width());
        const auto height = float(scene_.skybox.level(0).height());
        int exponent = 0;
        // Approximates log2 with straight pieces: 6 is 0.75 * 2^3, so the mantissa is 1.5 and the
        // sum below 2 + 0.5, against a true 2.58. Half of it counts, as a level halves both sides.
        const float mantissa = 2 * std::frexp(1 + curvature_ * width * height * 0.00001f, &exponent);
        const float level = 6 * roughness() + 0.5f * (float(exponent - 1) + mantissa - 1);

        const vec3f mirrored = toViewer_ - 2 * dot(normal_, toViewer_) * normal_;
        // A component from -1 to 1 lands between the centres of the first and last texel, 0.5 to
        // width - 0.5.
        const float u = (0.5f - mirrored.x / 2) * (width - 1) + 0.5f;
        const float v = (0.5f + mirrored.y / 2) * (height - 1) + 0.5f;
        const float f = level - float(int(level));
        const vec4f sky = (1 - f) * scene_.skybox.linearSample(int(level), u, v) +
                          f * scene_.skybox.linearSample(int(level) + 1, u, v);
        return rgb(sky) * (metalness() / 255);
    }

    vec3f glow() const {
        const Mipmap<RGBA>& blurs = scene_.diffuse;
        // The noise table repeats every 16 pixels and scales only level 5, the widest blur.
        const float noise = (float(BLUE_NOISE_16x16[x_ & 15][y_ & 15]) - 127.5f) * 0.003f + 1;
        vec4f sum =
            blurs.cubicSample(4, centre_.x, centre_.y) + noise * blurs.cubicSample(5, centre_.x, centre_.y);
        for (int level = 1; level <= 3; ++level)
            sum = sum + blurs.linearSample(level, centre_.x, centre_.y);
        return 0.00134f * rgb(sum);
    }

private:
    float roughness() const { return material_.x; }
    float metalness() const { return material_.y; }
    // Coordinates are clamped, so places outside the picture repeat its edge, which the normal and
    // the shadow steps need at the borders.
    float height(int dx, int dy) const {
        return depth_.at(std::clamp(x_ + dx, 0, depth_.w - 1), std::clamp(y_ + dy, 0, depth_.h - 1)).l;
    }

    const Scene& scene_;
    ImageRef<const L16> depth_;
    int x_;
    int y_;
    vec2f centre_;
    vec3f material_;
    vec3f toViewer_;
    vec3f normal_;
    float curvature_ = 0;
};

// Brightness beyond the threshold is weighted by luma and added to all three channels, so an
// overbright colour drifts towards white.
RGBA toneMapped(vec3f light, const Lights& lights) {
    const auto excess = [&](float channel) { return std::max(0.0f, channel - lights.tonemapThreshold); };
    const float luma =
        0.212655f * excess(light.x) + 0.715158f * excess(light.y) + 0.072187f * excess(light.z);
    const auto byteOf = [&](float channel) {
        // 255.99 takes 1.0 to 255 after truncation. Clamping comes before the cast, which would
        // otherwise wrap larger values.
        return std::uint8_t(std::clamp(int((channel + luma * lights.tonemapRatio / 3) * 255.99f), 0, 255));
    };
    return {byteOf(light.x), byteOf(light.y), byteOf(light.z), 255};
}

} // namespace

// Reads the diffuse and material maps at the target's own coordinates, so neither may be smaller
// than the target.
void lightPlainly(ImageRef<RGBA> target, const Scene& scene, const Lights& lights) {
    for (int y = 0; y < target.h; ++y) {
        for (int x = 0; x < target.w; ++x) {
            const PlainPixel pixel(scene, x, y);
            const vec3f incoming = vec3f{1, 1, 1} * (pixel.ambient() * lights.ambientLight) +
                                   lights.light1Color * pixel.unshadowed() +
                                   lights.light2Color * pixel.diffuse(lights.light2Dir) +
                                   lights.light3Color * pixel.specular(lights.light3Dir) +
                                   pixel.reflection() * lights.skyboxAmount;
            const vec3f baseColor = fractions(scene.diffuse.level(0).at(x, y));
            target.at(x, y) = toneMapped(baseColor * incoming + pixel.glow(), lights);
        }
    }
}

} // namespace lighting_bench
