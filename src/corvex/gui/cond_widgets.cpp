/*
 * Draws widgets that look disabled while their `CondLogic` is not true, and lets some of them
 * force its conditions when used. Input goes to the base class first, and only then may
 * `forceEnable` run. Drawing swaps other colours into the base class's fields, calls the base
 * class's drawing method and swaps them back, so the colours set by the owner survive. The LED has
 * nothing to swap and picks one of two colours.
 */
#include "corvex/gui/cond_widgets.h"

namespace corvex {

using namespace vanta;

namespace {

constexpr std::size_t maxSwitchConditions = 2;

/// Three quarters of the mean brightness.
RGBA greyed(RGBA color) {
    // The sum is an int, so it cannot overflow a channel: {200, 100, 60} gives 361 / 4 = 90, and
    // white gives 766 / 4 = 191. Alpha is kept as it is.
    const auto grey = std::uint8_t((color.r + color.g + color.b + 1) / 4);
    return {grey, grey, grey, color.a};
}

// A tenth darker with the hue kept, unlike `greyed`. The division truncates, so 255 becomes 229.
RGBA dimmed(RGBA color) {
    const auto dim = [](int channel) { return std::uint8_t(channel * 9 / 10); };
    return {dim(color.r), dim(color.g), dim(color.b), color.a};
}

// `field` refers to the widget's own member. `color` holds the replacement until the first swap,
// then the member's own colour until the second.
struct Recolouring {
    RGBA& field;
    RGBA color;
};

/// Calls `draw`; while `logic` is false, with other colours in the widget's fields.
template <std::size_t count>
void drawRecoloured(const CondLogic& logic, Recolouring (&&changes)[count], FunctionRef<void()> draw) {
    // Read once, so both swaps happen or neither does, even if a parameter changes the answer
    // during `draw`.
    if (logic.isTrue())
        return draw();
    // Both passes run in the same order, so every entry must name a different field. A field that
    // held A and was listed twice, with B and C, would be left at B.
    const auto swapColors = [&changes] {
        for (Recolouring& change : changes)
            std::swap(change.field, change.color);
    };
    swapColors();
    draw();
    swapColors();
}

// `greyed` starts from the colour that the field holds now, so this must run before any swap. The
// callers build their whole list first, which ensures it.
Recolouring greyedOr(bool greyOut, RGBA& field, RGBA disabled) {
    return {field, greyOut ? greyed(field) : disabled};
}

} // namespace

void UICondSwitch::addCondition(Parameter& condition, int value) {
    require(condition.isDiscrete(), "a switch depends on integer or boolean parameters");
    // Checked before adding: counts of 0 and 1 pass, and a third call finds 2 and fails.
    require(condLogic_.count() < maxSwitchConditions, "too many conditions");
    condLogic_.addEqual(condition, value);
}

// A switch that blocks clicks gets none while disabled, so `enableConditionsOnClick` can then no
// longer help the user to enable it.
bool UICondSwitch::contains(int x, int y) const {
    return (!blockClicks_ || condLogic_.isTrue()) && UIOnOffSwitch::contains(x, y);
}

// The base class acts first, so the switch's own change comes before those of its conditions. Only
// a click that it answers with `startDrag` forces them.
Click UICondSwitch::onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) {
    const Click answer = UIOnOffSwitch::onMouseClick(x, y, button, isDoubleClick, state);
    if (answer == Click::startDrag && enableConditionsOnClick)
        enableAllConditions();
    return answer;
}

// The base class's answer is dropped: the event counts as handled, and may force the conditions,
// whatever the switch did with it.
bool UICondSwitch::onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) {
    UIOnOffSwitch::onMouseWheel(x, y, wheelDeltaX, wheelDeltaY, state);
    if (enableConditionsOnClick)
        enableAllConditions();
    return true;
}

void UICondSwitch::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                             DirtyRects dirtyRects) {
    drawRecoloured(condLogic_, {{diffuseOn, disabledDiffuseOn}, {diffuseOff, disabledDiffuseOff}},
                   [&] { UIOnOffSwitch::onDrawPBR(diffuseMap, depthMap, materialMap, dirtyRects); });
}

// Unlike the switch and the knob, this forces the conditions whatever the base class answered,
// with no flag to turn it off.
Click UICondSlider::onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) {
    const Click answer = UISlider::onMouseClick(x, y, button, isDoubleClick, state);
    condLogic.forceEnable();
    return answer;
}

bool UICondSlider::onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) {
    UISlider::onMouseWheel(x, y, wheelDeltaX, wheelDeltaY, state);
    condLogic.forceEnable();
    return true;
}

void UICondSlider::onDrawBufferedPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                     ImageRef<RGBA> materialMap, ImageRef<L8> diffuseOpacity,
                                     ImageRef<L8> depthOpacity, ImageRef<L8> materialOpacity) {
    drawRecoloured(condLogic,
                   {greyedOr(greyOut, holeDiffuse, disabledHoleDiffuse),
                    greyedOr(greyOut, litTrailDiffuse, disabledTrailDiffuse),
                    greyedOr(greyOut, litTrailDiffuseAlt, disabledTrailDiffuseAlt),
                    greyedOr(greyOut, handleDiffuse, disabledHandleDiffuse)},
                   [&] {
                       UISlider::onDrawBufferedPBR(diffuseMap, depthMap, materialMap, diffuseOpacity,
                                                   depthOpacity, materialOpacity);
                   });
}

// Only the diffuse map is written. The default colours differ in alpha alone, 215 against 40, so
// the glow changes and the hue does not.
void UICondLED::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16>, ImageRef<RGBA>, DirtyRects dirtyRects) {
    const RGBA color = condLogic.isTrue() ? colorOn : colorOff;
    for (const box2i& rect : dirtyRects)
        diffuseMap.cropped(rect).fill(color);
}

bool UICondKnob::contains(int x, int y) const {
    return (!blockClicks_ || condLogic.isTrue()) && UIKnob::contains(x, y);
}

Click UICondKnob::onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) {
    const Click answer = UIKnob::onMouseClick(x, y, button, isDoubleClick, state);
    if (answer == Click::startDrag && forceEnableOnInput)
        condLogic.forceEnable();
    return answer;
}

bool UICondKnob::onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) {
    UIKnob::onMouseWheel(x, y, wheelDeltaX, wheelDeltaY, state);
    if (forceEnableOnInput)
        condLogic.forceEnable();
    return true;
}

void UICondKnob::drawTrail(ImageRef<RGBA> diffuseMap, DirtyRects dirtyRects) {
    drawRecoloured(condLogic,
                   {greyedOr(greyOut, litTrailDiffuse, disabledLitTrailDiffuse),
                    greyedOr(greyOut, unlitTrailDiffuse, disabledUnlitTrailDiffuse),
                    greyedOr(greyOut, litTrailDiffuseAlt, disabledLitTrailDiffuseAlt)},
                   [&] { UIKnob::drawTrail(diffuseMap, dirtyRects); });
}

void UICondKnob::drawKnob(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                          DirtyRects dirtyRects) {
    // With `greyOut`, `knobDiffuse` keeps its hue while the LED colours turn grey. Without it, lit
    // and unlit LEDs share one colour, and `LEDMaterial` is swapped with its own value, which
    // changes nothing.
    drawRecoloured(condLogic,
                   {{knobDiffuse, greyOut ? dimmed(knobDiffuse) : disabledKnobDiffuse},
                    greyedOr(greyOut, LEDDiffuseLit, disabledLEDDiffuse),
                    greyedOr(greyOut, LEDDiffuseUnlit, disabledLEDDiffuse),
                    greyedOr(greyOut, LEDMaterial, LEDMaterial)},
                   [&] { UIKnob::drawKnob(diffuseMap, depthMap, materialMap, dirtyRects); });
}

} // namespace corvex
