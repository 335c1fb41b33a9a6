#pragma once

#include "vanta/core/thread_pool.h"
#include "vanta/graphics/mipmap.h"
#include "vanta/gui/pbr_compositor.h"

namespace lighting_bench {

using namespace vanta;

/// The defaults are the compositor's.
struct Lights {
    float ambientLight = 0.08125f;
    vec3f light1Color{0.325f, 0.325f, 0.325f};
    vec3f light2Dir{0, 0.995037f, 0.0995037f};
    vec3f light2Color{0.481f, 0.481f, 0.481f};
    vec3f light3Dir{0, 0.995037f, 0.0995037f};
    vec3f light3Color{0.26f, 0.26f, 0.26f};
    float skyboxAmount = 0.52f;
    float tonemapThreshold = 1;
    float tonemapRatio = 0.3f;

    void applyTo(PBRCompositor& compositor) const;
};

/// The maps as an editor hands them to its compositor.
struct Scene {
    /// Level 0 of each map is left to be painted; `generateLevels` follows.
    Scene(int width, int height);
    void generateLevels();

    Mipmap<RGBA> diffuse;
    Mipmap<RGBA> material;
    Mipmap<L16> depth;
    Mipmap<RGBA> skybox; ///< No levels for none.
};

/// A grainy panel with domes, plates, wells and lamps in many materials, all of it somewhat metallic, under a
/// sky.
Scene panelScene(int width, int height);

/// A `PBRCompositor` with its own workers, made ready for one scene.
class LightingRig {
public:
    LightingRig(const Scene& scene, int numThreads, int tileSize = 64);

    PBRCompositor& compositor() { return compositor_; }
    ImageRef<const RGBA> light(IProfiler* profiler = nullptr);

private:
    const Scene& scene_;
    ThreadPool pool_;
    PBRCompositor compositor_{{pool_}};
    Vec<box2i> tiles_;
    OwnedImage<RGBA> picture_;
};

} // namespace lighting_bench
