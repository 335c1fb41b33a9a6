#pragma once

#include "vanta/gui/element.h"

#include <array>

namespace corvex {

/// A colour matrix over whatever lies under the element. It never takes the mouse.
class UIChannelMixer : public vanta::UIElement {
public:
    explicit UIChannelMixer(vanta::UIContext& context)
        : UIElement(context, vanta::UIElementFlags::drawsRaw) {}

    bool enabled = true;
    /// A row for each of red, green and blue: what it takes from red, green and blue.
    std::array<vanta::vec3f, 3> matrix{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    vanta::vec3f offset; ///< Added afterwards, on the scale of 0 to 255.

    /// In place; alpha stays.
    void applyColorMatrix(vanta::ImageRef<vanta::RGBA> image) const;

    bool contains(int /*x*/, int /*y*/) const override { return false; }
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;
};

} // namespace corvex
