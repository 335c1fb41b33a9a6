/*
 * Shows an integer parameter as rows with an LED each, and sets it from clicks and the wheel. The
 * selection lives in the parameter: onAnimate compares each row with it and fades the values in
 * lights_, which lightColor turns into a glow at the next draw. onMouseMove keeps just the height
 * of the mouse, from which onDrawPBR works out the row to highlight.
 */
#include "corvex/gui/radio_button_set.h"

#include "vanta/gui/parameter_gestures.h"
#include "vanta/gui/widget_drawing.h"

namespace corvex {

using namespace vanta;

namespace {

constexpr double lightRate = 15; ///< Per second.
constexpr float unlitEmissive = 20;
constexpr float litEmissive = 245;
constexpr std::uint8_t hoveredRowEmissive = 30;
constexpr float ledIndent = 0.425f; ///< Of a row's height.
constexpr float lightRadius = 0.7f; ///< Of the LED's.
constexpr L16 domeDepth{40000};
constexpr float domeOpacity = 0.5f;
constexpr RGBA ledMaterial{0, 40, 40, 255};

} // namespace

UIRadioButtonSet::UIRadioButtonSet(UIContext& context, IntegerParameter& parameter)
    : UIElement(context, UIElementFlags::drawsPBR | UIElementFlags::animated), parameter_(parameter),
      lights_(std::size_t(numItems())) {}

void UIRadioButtonSet::onMouseMove(int, int y, int, int, MouseState) {
    mouseY_ = y;
    setDirtyWhole();
}

Click UIRadioButtonSet::onMouseClick(int, int y, MouseButton, bool /*isDoubleClick*/, MouseState) {
    // Also shields the division below from a row height of 0, since any y from 0 up then leaves
    // here.
    if (y >= numItems() * getHeightByItem())
        return Click::unhandled;
    const int item = y / getHeightByItem();
    const ScopedParamEdit edit(parameter_);
    // With rows 20 high, y = 45 is item 2; a minimum of 1 makes that the value 3.
    parameter_.setPlainFromGUI(parameter_.minValue() + item);
    return Click::startDrag;
}

bool UIRadioButtonSet::onMouseWheel(int, int, int, int wheelDeltaY, MouseState) {
    cycleValue(parameter_, -std::clamp(wheelDeltaY, -1, 1));
    return true;
}

void UIRadioButtonSet::onAnimate(double dt, double /*time*/) {
    const int selected = selectedItem();
    for (int item = 0; item < numItems(); ++item) {
        if (lights_[std::size_t(item)].advance(item == selected, dt, lightRate))
            setDirtyWhole();
    }
}

RGBA UIRadioButtonSet::lightColor(int item) const {
    const float emissive = std::lerp(unlitEmissive, litEmissive, lights_[std::size_t(item)].value());
    // The glow travels in the alpha channel: halfway through a fade it is 132.5, rounded to 133.
    return {ledColor.r, ledColor.g, ledColor.b, std::uint8_t(std::lround(emissive))};
}

void UIRadioButtonSet::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                 ImageRef<RGBA> materialMap, DirtyRects dirtyRects) {
    const int rowHeight = getHeightByItem();
    const int selected = selectedItem();
    const float light = lightRadius * ledRadius;
    for (const box2i& rect : dirtyRects) {
        const ImageRef<RGBA> diffuse = diffuseMap.cropped(rect);
        for (int item = 0; item < numItems(); ++item) {
            const box2i row = box2i::rectangle(0, item * rowHeight, width(), rowHeight);
            const bool isOffered = isMouseOver() && row.contains(vec2i{0, mouseY_}) && item != selected;
            // Written for each row, with 0 where no highlight is due, so that an earlier one does
            // not linger. It comes before the discs because it would overwrite the glow of the
            // LED.
            fillEmissive(diffuse.cropped(diffuse.clip(row.translate(-rect.min))),
                         isOffered ? hoveredRowEmissive : 0);

            // With rows 20 high, item 2 has its LED at (8.5, 50) in the element, before the shift
            // into `rect`.
            const vec2f led = relativeTo(rect, vec2f{ledIndent, float(item) + 0.5f} * float(rowHeight));
            softDisc(depthMap.cropped(rect), led, 0, ledRadius, domeDepth, domeOpacity);
            softDisc(diffuse, led, ledRadius - 1, ledRadius, rimColor);
            softDisc(diffuse, led - vec2f{0, 1}, light - 1, light, lightColor(item));
            softDisc(materialMap.cropped(rect), led, ledRadius - 1, ledRadius, ledMaterial);
        }
    }
}

} // namespace corvex
