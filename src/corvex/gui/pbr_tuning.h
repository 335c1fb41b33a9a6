#pragma once

#include "vanta/gui/element.h"
#include "vanta/gui/pbr_compositor.h"

namespace corvex {

/// An invisible element that hands its lighting to the compositor whenever it is drawn. Give it the whole
/// editor as its position, so that marking it dirty relights everything.
class UIPBRTuning : public vanta::UIElement {
public:
    UIPBRTuning(vanta::UIContext& context, vanta::PBRCompositor& compositor)
        : UIElement(context, vanta::UIElementFlags::drawsPBR), compositor_(compositor) {}

    float globalIntensity = 1; ///< Scales every light.
    float light1Intensity = 1;
    vanta::vec3f light1Color{0.168f, 0.168f, 0.168f};
    float light2Intensity = 1;
    vanta::vec3f light2Dir{-0.5f, 1, 0.23f}; ///< Of any length, like `light3Dir`.
    vanta::vec3f light2Color{0.3116f, 0.3116f, 0.3936f};
    float light3Intensity = 1;
    vanta::vec3f light3Dir{0, 1, 0.1f};
    vanta::vec3f light3Color{0.12f, 0.12f, 0.12f};
    float ambientLight = 0.03f;
    float skyboxAmount = 0.4f;

    void onDrawPBR(vanta::ImageRef<vanta::RGBA> diffuseMap, vanta::ImageRef<vanta::L16> depthMap,
                   vanta::ImageRef<vanta::RGBA> materialMap, vanta::DirtyRects dirtyRects) override;

private:
    vanta::PBRCompositor& compositor_;
};

} // namespace corvex
