#pragma once

#include "vanta/gui/lighting/passes.h"

namespace vanta {

/// The stock lighting; passes.h describes each light. The setters are for use between frames and redraw
/// nothing. Directions point at the light (x to the right, y up, z towards the viewer) and are taken as they
/// are.
class PBRCompositor : public MultipassCompositor {
public:
    using MultipassCompositor::MultipassCompositor;

    void light1Color(vec3f color) { shadow_.light1Color = color; }
    void light2Dir(vec3f direction) { directional_.light2Dir = direction; }
    void light2Color(vec3f color) { directional_.light2Color = color; }
    void light3Dir(vec3f direction) { specular_.light3Dir = direction; }
    void light3Color(vec3f color) { specular_.light3Color = color; }
    void skyboxAmount(float amount) { reflections_.skyboxAmount = amount; }
    void ambientLight(float amount) { ambient_.ambientLight = amount; }
    void tonemapThreshold(float threshold) { output_.tonemapThreshold = threshold; }
    void tonemapRatio(float ratio) { output_.tonemapRatio = ratio; }

private:
    // The passes run in this order.
    [[maybe_unused]] PassComputeNormal& normals_ = addPass<PassComputeNormal>();
    PassAmbientOcclusion& ambient_ = addPass<PassAmbientOcclusion>();
    PassObliqueShadowLight& shadow_ = addPass<PassObliqueShadowLight>();
    PassDirectionalLight& directional_ = addPass<PassDirectionalLight>();
    PassSpecularLight& specular_ = addPass<PassSpecularLight>();
    PassSkyboxReflections& reflections_ = addPass<PassSkyboxReflections>();
    [[maybe_unused]] PassEmissiveContribution& glow_ = addPass<PassEmissiveContribution>();
    PassClampAndConvertTo8bit& output_ = addPass<PassClampAndConvertTo8bit>();
};

} // namespace vanta
