#pragma once

#include "vanta/gui/lighting/level_stretcher.h"
#include "vanta/gui/lighting/skybox.h"
#include "vanta/gui/multipass_compositor.h"

#include <array>
#include <memory>

// The passes of `PBRCompositor`, in the order in which they run.
namespace vanta {

/// From above and slightly in front.
constexpr vec3f defaultLightDirection{0, 0.995037f, 0.0995037f};

/// The normal and the curvature of the surface, from each pixel's eight neighbours.
class PassComputeNormal final : public CompositorPass {
public:
    using CompositorPass::CompositorPass;
    const char* name() const override { return "vanta::PassComputeNormal"; }
    void render(int threadIndex, const CompositorPassBuffers& buffers) override;
};

/// Light from all sides, of which less reaches what lies below its surroundings.
class PassAmbientOcclusion final : public CompositorPass {
public:
    using CompositorPass::CompositorPass;
    const char* name() const override { return "vanta::PassAmbientOcclusion"; }
    void resizeBuffers(int width, int height, int areaMaxWidth, int areaMaxHeight) override;
    void render(int threadIndex, const CompositorPassBuffers& buffers) override;

    float ambientLight = 0.08125f;

private:
    Vec<LevelStretcher<L16, 2>> stretchers_;
};

/// Light from the upper left and the upper right that casts short, soft shadows.
class PassObliqueShadowLight final : public CompositorPass {
public:
    using CompositorPass::CompositorPass;
    const char* name() const override { return "vanta::PassObliqueShadowLight"; }
    void render(int threadIndex, const CompositorPassBuffers& buffers) override;

    vec3f light1Color{0.325f, 0.325f, 0.325f};
};

/// Diffuse light from one direction, which wraps further round a rough surface.
class PassDirectionalLight final : public CompositorPass {
public:
    using CompositorPass::CompositorPass;
    const char* name() const override { return "vanta::PassDirectionalLight"; }
    void render(int threadIndex, const CompositorPassBuffers& buffers) override;

    vec3f light2Dir = defaultLightDirection;
    vec3f light2Color{0.481f, 0.481f, 0.481f};
};

/// Blinn-Phong highlights, widened where the surface bends so that they do not flicker on small bumps.
class PassSpecularLight final : public CompositorPass {
public:
    explicit PassSpecularLight(const MultipassCompositor& compositor);
    const char* name() const override { return "vanta::PassSpecularLight"; }
    void render(int threadIndex, const CompositorPassBuffers& buffers) override;

    vec3f light3Dir = defaultLightDirection;
    vec3f light3Color{0.26f, 0.26f, 0.26f};

private:
    std::array<float, 256> exponentOfRoughness_{};
};

/// Metal mirrors a picture of the room, blurred by its roughness and its curvature.
class PassSkyboxReflections final : public CompositorPass {
public:
    using CompositorPass::CompositorPass;
    const char* name() const override { return "vanta::PassSkyboxReflections"; }
    void render(int threadIndex, const CompositorPassBuffers& buffers) override;

    /// Copies `image`. Without a skybox, or with an empty one, the pass adds nothing.
    void setSkybox(ImageRef<const RGBA> image) { skybox_ = std::make_shared<const Skybox>(image); }
    /// One that other compositors may use too.
    void setSkybox(std::shared_ptr<const Skybox> skybox) { skybox_ = std::move(skybox); }

    float skyboxAmount = 0.52f;

private:
    std::shared_ptr<const Skybox> skybox_;
};

/// The glow around emissive pixels: the sum of five ever wider blurs.
class PassEmissiveContribution final : public CompositorPass {
public:
    using CompositorPass::CompositorPass;
    const char* name() const override { return "vanta::PassEmissiveContribution"; }
    void resizeBuffers(int width, int height, int areaMaxWidth, int areaMaxHeight) override;
    void render(int threadIndex, const CompositorPassBuffers& buffers) override;

private:
    struct Stretchers {
        LevelStretcher<RGBA, 2> narrow;
        LevelStretcher<RGBA, 4> wide;
    };

    Vec<Stretchers> stretchers_;
};

/// Writes the output. Light beyond the threshold spills into all three channels, so that it tends to white.
class PassClampAndConvertTo8bit final : public CompositorPass {
public:
    using CompositorPass::CompositorPass;
    const char* name() const override { return "vanta::PassClampAndConvertTo8bit"; }
    void render(int threadIndex, const CompositorPassBuffers& buffers) override;

    float tonemapThreshold = 1;
    float tonemapRatio = 0.3f;
};

} // namespace vanta
