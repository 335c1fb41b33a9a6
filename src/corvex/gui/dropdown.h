#pragma once

#include "vanta/client/parameters.h"
#include "vanta/graphics/font.h"
#include "vanta/gui/buffered_element.h"
#include "vanta/gui/parameter_watch.h"

namespace corvex {

/// A choice among the values of an integer parameter. The element is as tall as the open list, with one row
/// for each value; closed, it shows the current value in its top row and is absent below.
class UIDropdown : public vanta::UIBufferedElementRaw {
public:
    /// `items` are the labels, from the lowest value up. All arguments outlive the dropdown.
    UIDropdown(vanta::UIContext& context, const vanta::Font& font, vanta::IntegerParameter& parameter,
               std::span<const std::string_view> items)
        : UIBufferedElementRaw(context, vanta::UIElementFlags::drawsRaw), parameter_(parameter), font_(font),
          items_(items) {}

    // The alpha of a row's colour is its opacity.
    vanta::RGBA menuColor{13, 10, 7, 240};
    vanta::RGBA menuColorSelected{145, 127, 104, 240}; ///< Of the row under the pointer.
    vanta::RGBA menuColorCurrent{100, 87, 68, 240};
    bool textEnabled = true;
    float textSizePx = 13;
    vanta::RGBA textColor{210, 210, 210, 230};
    vanta::RGBA textColorSelected{210, 210, 210, 240}; ///< Accepted from scripts, but not drawn with.

    /// Shows a picture of the open list, with straight alpha, in place of the labels.
    void setImage(vanta::OwnedImage<vanta::RGBA> image);
    bool isOpened() const { return opened_; }

    bool contains(int x, int y) const override;
    void onMouseEnter() override { parameter_.beginParamHover(); }
    void onMouseExit() override;
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    void onMouseMove(int x, int y, int dx, int dy, vanta::MouseState state) override;
    void onFocusExit() override { setOpened(false); }

private:
    void onDrawBufferedRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::ImageRef<vanta::L8> opacity) override;
    void drawItem(vanta::ImageRef<vanta::RGBA> row, int item) const;
    vanta::RGBA rowColor(int row, int current) const;

    void setOpened(bool opened);
    int numItems() const { return parameter_.maxValue() - parameter_.minValue() + 1; }
    int rowsShown() const { return opened_ ? numItems() : 1; }
    int rowHeight() const { return height() / numItems(); }
    vanta::box2i rowBox(int row) const {
        return vanta::box2i::rectangle(0, row * rowHeight(), width(), rowHeight());
    }

    vanta::IntegerParameter& parameter_;
    const vanta::Font& font_;
    std::span<const std::string_view> items_;
    bool opened_ = false;
    vanta::vec2i mouse_;
    vanta::OwnedImage<vanta::RGBA> image_;
    vanta::OwnedImage<vanta::RGBA> imageResized_;
    vanta::ParameterWatch watch_{parameter_, *this};
};

} // namespace corvex
