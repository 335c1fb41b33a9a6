#pragma once

#include "vanta/graphics/font.h"
#include "vanta/gui/element.h"

namespace vanta {

/// A line of letters, digits and spaces. It takes the keyboard from a click until the pointer leaves it.
class UITextBox : public UIElement {
public:
    /// `font` outlives the box.
    UITextBox(UIContext& context, const Font& font, int textSize, RGBA textColor, RGBA backgroundColor)
        : UIElement(context, UIElementFlags::drawsPBR), font_(font), textSize_(textSize),
          textColor_(textColor), backgroundColor_(backgroundColor) {}

    std::string_view getText() const { return {text_.data(), text_.size()}; }

    void onMouseEnter() override { setDirtyWhole(); }
    void onMouseExit() override { setActive(false); }
    Click onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override;
    bool onKeyDown(Key key) override;
    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects dirtyRects) override;

private:
    void setActive(bool active);

    const Font& font_;
    int textSize_;
    RGBA textColor_;
    RGBA backgroundColor_;
    bool active_ = false;
    Vec<char> text_;
};

} // namespace vanta
