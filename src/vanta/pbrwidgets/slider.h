#pragma once

#include "vanta/gui/buffered_element.h"
#include "vanta/gui/fade.h"
#include "vanta/gui/slider_logic.h"

namespace vanta {

/// The depth profile of a slider's handle, from top to bottom.
enum class HandleStyle { doubleBump, bump, dip, flat };

/// A vertical slider of a float or integer parameter: a handle that rides on a hole with a lit trail in it.
class UISlider : public UISliderControl<UIBufferedElementPBR> {
public:
    UISlider(UIContext& context, Parameter& parameter);

    std::uint16_t holeDepth = 30000;
    RGBA holeDiffuse{130, 90, 45, 5};
    float holeWidth = 0.2f; ///< Of the element's width.

    float trailBase = 0; ///< The normalized value at which the trail starts.
    RGBA litTrailDiffuse{240, 165, 102, 130};
    RGBA litTrailDiffuseAlt{240, 165, 102, 130}; ///< Below the base.
    /// The trail ends under the middle of the handle, which has one colour and glows when hovered. Otherwise
    /// the trail's range is the hole, and the handle has a colour for each state.
    bool trailFollowsHandle = true;

    HandleStyle handleStyle = HandleStyle::doubleBump;
    float handleHeightRatio = 0.25f; ///< Of the element's.
    float handleWidthRatio = 0.7f;
    RGBA handleDiffuse{248, 245, 233, 16};
    RGBA handleHoveredDiffuse{248, 245, 233, 66};
    RGBA handleDraggedDiffuse{248, 245, 233, 16};
    RGBA handleMaterial{0, 255, 128, 255};

    float pushedWidthShrink = 0.06f; ///< The share of its size that the handle loses while dragged.
    float pushedHeightShrink = 0.12f;
    float animationTimeConstant = 30; ///< Per second.

    void onAnimate(double dt, double time) override;

protected:
    void onDrawBufferedPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                           ImageRef<L8> diffuseOpacity, ImageRef<L8> depthOpacity,
                           ImageRef<L8> materialOpacity) override;

private:
    box2i holeArea() const;
    box2i handleArea(float value) const;
    void drawTrail(ImageRef<RGBA> diffuseMap, const box2i& hole, int handleHeight, float value) const;
    RGBA handleColor() const;

    Fade pushed_;
};

} // namespace vanta
