#pragma once

#include "vanta/graphics/font.h"
#include "vanta/gui/element.h"

namespace vanta {

/// A centred text on the diffuse map. A clickable one glows under the pointer, and opens a web link.
class UILabel : public UIElement {
public:
    /// A font outlives the label.
    UILabel(UIContext& context, const Font& font, std::string_view text = {})
        : UIElement(context, UIElementFlags::drawsPBR), font_(&font), text_(text) {}

    bool clickable = false;
    int emissiveHovered = 40; ///< Added to the text's own.
    int emissiveDragged = 80;
    std::string targetURL = "https://example.com";

    // Each setter has the label redrawn, and returns the new value.
    const Font& font() const { return *font_; }
    const Font& font(const Font& font) { return *change(font_, &font); }
    std::string_view text() const { return text_; }
    std::string_view text(std::string_view text) { return change(text_, text); }
    float textSize() const { return textSize_; }
    float textSize(float pixels) { return change(textSize_, pixels); }
    float letterSpacing() const { return letterSpacing_; }
    float letterSpacing(float pixels) { return change(letterSpacing_, pixels); }
    /// Its alpha is the emissive amount.
    RGBA textColor() const { return textColor_; }
    RGBA textColor(RGBA color) { return change(textColor_, color); }

    void onMouseEnter() override { redrawGlow(); }
    void onMouseExit() override { redrawGlow(); }
    Click onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override;
    void onBeginDrag() override { redrawGlow(); }
    void onStopDrag() override { redrawGlow(); }
    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects dirtyRects) override;

private:
    template <class Field>
    Field& change(Field& field, const auto& value) {
        setDirtyWhole();
        return field = value;
    }
    void redrawGlow();
    int glow() const;

    const Font* font_;
    std::string text_;
    float textSize_ = 16;
    float letterSpacing_ = 0;
    RGBA textColor_{};
};

} // namespace vanta
