#pragma once

#include "tests/support/editor_harness.h"
#include "tests/support/pixels.h"
#include "vanta/client/parameters.h"

namespace testing_support {

/// What one widget paints, unlit, over a known ground.
struct WidgetMaps {
    static constexpr RGBA groundDiffuse{10, 20, 30, 0};
    static constexpr RGBA groundMaterial{40, 50, 60, 70};
    static constexpr int groundDepth = 1000;

    /// All of the widget, unless `areas` are given.
    explicit WidgetMaps(UIElement& widget, std::initializer_list<box2i> areas = {})
        : diffuse(flatImage(widget.width(), widget.height(), groundDiffuse)),
          depth(flatImage(widget.width(), widget.height(), L16{groundDepth})),
          material(flatImage(widget.width(), widget.height(), groundMaterial)) {
        const box2i whole = diffuse.bounds();
        widget.onDrawPBR(diffuse, depth, material,
                         areas.size() == 0 ? DirtyRects(&whole, 1) : DirtyRects(areas));
    }

    bool operator==(const WidgetMaps& other) const {
        return countDifferentPixels(diffuse.view(), other.diffuse.view()) == 0 &&
               countDifferentPixels(depth.view(), other.depth.view()) == 0 &&
               countDifferentPixels(material.view(), other.material.view()) == 0;
    }

    OwnedImage<RGBA> diffuse;
    OwnedImage<L16> depth;
    OwnedImage<RGBA> material;
};

/// A stage with one parameter of each kind that a knob or a slider takes.
struct ControlStage : WidgetStage {
    ControlStage()
        : WidgetStage(vec2i{200, 200}, mallocNew<LinearFloatParameter>(0, "Level", "", 0, 1, 0.5, 2),
                      mallocNew<IntegerParameter>(1, "Voices", "", 2, 12, 7),
                      mallocNew<IntegerParameter>(2, "Side", "", 0, 1, 0)) {}

    Parameter& level = param(0);
    Parameter& voices = param(1);
    Parameter& side = param(2);
};

} // namespace testing_support
