/*
 * Sinks and lights rectangles of the background as radio buttons. currentValue is the one source
 * of the selection: it reads the parameter if there is one and selectedButton_ otherwise, and
 * clicks, the wheel, animation and drawing go by it. select writes that same state, after which
 * onAnimate finds the change, moves the fades and marks the affected buttons dirty. onDrawPBR then
 * adds the faded depth and the glow that emissiveOf picks.
 */
#include "corvex/gui/push_radio.h"

#include "vanta/gui/parameter_gestures.h"
#include "vanta/gui/widget_drawing.h"

namespace corvex {

using namespace vanta;

namespace {

void addDepth(ImageRef<L16> depthMap, int amount) {
    for (int y = 0; y < depthMap.h; ++y) {
        // The sum is an int, so it can be clamped before it is narrowed: 30000 - 40000 becomes 0
        // and does not wrap round.
        for (L16& depth : depthMap.scanline(y))
            depth.l = std::uint16_t(std::clamp(depth.l + amount, 0, 65535));
    }
}

} // namespace

UIPushRadio::UIPushRadio(UIContext& context, int numButtons, Parameter* parameter)
    : UIElement(context, UIElementFlags::drawsPBR | UIElementFlags::animated), parameter_(parameter),
      buttons_(std::size_t(numButtons)) {
    for (int button = 0; button < numButtons; ++button)
        visualOrder_.pushBack(button);
    if (parameter) {
        require(parameter->isDiscrete(), "a push radio needs an integer or boolean parameter");
        watch_.emplace(*parameter, *this);
    }
}

void UIPushRadio::setButtonsPositions(std::span<const box2i> boxes) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        const box2i box = index < boxes.size() ? boxes[index] : box2i{};
        if (std::exchange(buttons_[index].box, box) != box)
            setDirtyWhole();
    }
}

int UIPushRadio::currentValue() const {
    // For a parameter from 1 to 4, the value 3 is button 2.
    return parameter_ ? int(parameter_->getPlain() - parameter_->getPlainMin()) : selectedButton_;
}

int UIPushRadio::numValidButtons() const {
    // With boxes for buttons 0, 1 and 3 this gives 2, as the empty box of button 2 ends the count.
    return int(std::ranges::find_if(buttons_, &box2i::empty, &Button::box) - buttons_.begin());
}

int UIPushRadio::buttonAt(int x, int y) const {
    const Button* const found = std::ranges::find_if(
        buttons_, [=](const Button& button) { return button.box.contains(vec2i{x, y}); });
    return found == buttons_.end() ? noButton : int(found - buttons_.begin());
}

void UIPushRadio::setDirtyButton(int button) {
    if (button < 0 || button >= numButtons())
        return;
    const box2i clamped = buttons_[std::size_t(button)].box.intersection({0, 0, width(), height()});
    if (!clamped.empty())
        setDirty(clamped);
}

void UIPushRadio::updateMouse(int x, int y) {
    if (const int button = buttonAt(x, y); button != hoveredButton_) {
        // Both the button left and the one entered need a redraw. Either may be noButton, which
        // setDirtyButton ignores.
        setDirtyButton(std::exchange(hoveredButton_, button));
        setDirtyButton(button);
    }
}

void UIPushRadio::onMouseEnter() {
    if (parameter_)
        parameter_->beginParamHover();
}

void UIPushRadio::onMouseExit() {
    if (parameter_)
        parameter_->endParamHover();
    setDirtyButton(std::exchange(hoveredButton_, noButton));
}

void UIPushRadio::select(int button, bool reset) {
    if (!parameter_) {
        selectedButton_ = button;
        setDirtyWhole();
        return;
    }
    const ScopedParamEdit edit(*parameter_);
    parameter_->setPlainFromGUI(reset ? parameter_->getPlainDefault() : parameter_->getPlainMin() + button);
}

void UIPushRadio::forceEnableIfAsked() const {
    if (forceEnableOnChange)
        condLogic.forceEnable();
}

Click UIPushRadio::onMouseClick(int x, int y, MouseButton, bool /*isDoubleClick*/, MouseState state) {
    int button = buttonAt(x, y);
    if (button == noButton)
        return Click::unhandled;
    // With two buttons, a click on button 1 while it is selected picks 0. A box after the first
    // empty one can still be hit, hence the test for `button < 2`.
    if (toggleTwoButtons && numValidButtons() == 2 && button < 2 && button == currentValue())
        button = 1 - button;
    if (condLogic.isFalse())
        forceEnableIfAsked();
    select(button, state.altPressed);
    // Asks anew, because a reset may have selected another button than the one clicked.
    onSelect(currentValue());
    forceEnableIfAsked();
    return Click::startDrag;
}

bool UIPushRadio::onMouseWheel(int, int, int, int wheelDeltaY, MouseState) {
    if (!parameter_ || visualOrder_.empty())
        return false;
    const int current = currentValue();
    const int count = int(visualOrder_.size());
    int place = count - 1;
    // Ends at 0 if the current button is not in the order, so the wheel then moves from the first
    // place.
    while (place > 0 && visualOrder_[std::size_t(place)] != current)
        --place;
    // Moves by at most one place per event. Adding `count` keeps the remainder from going
    // negative: of 3 places, 0 - 1 wraps to 2.
    select(visualOrder_[std::size_t((place - std::clamp(wheelDeltaY, -1, 1) + count) % count)], false);
    forceEnableIfAsked();
    return true;
}

void UIPushRadio::onAnimate(double dt, double /*time*/) {
    const int current = currentValue();
    for (int button = 0; button < numButtons(); ++button) {
        if (buttons_[std::size_t(button)].pushAnimation.advance(button == current, dt, animationTimeConstant))
            setDirtyButton(button);
    }
}

std::optional<std::uint8_t> UIPushRadio::emissiveOf(int button) const {
    const bool isEnabled = condLogic.isTrue();
    // The selected button gets no hover glow, even while the conditions fail and
    // emissiveSelectedDisabled is 0.
    if (button == currentValue()) {
        if (isEnabled)
            return emissiveSelected;
        if (emissiveSelectedDisabled != 0)
            return emissiveSelectedDisabled;
    } else if (button == hoveredButton_ && (isEnabled || forceEnableOnChange)) {
        return emissiveHovered;
    }
    return std::nullopt;
}

void UIPushRadio::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA>,
                            DirtyRects dirtyRects) {
    for (int button = 0; button < numButtons(); ++button) {
        const auto& [box, pushAnimation] = buttons_[std::size_t(button)];
        const std::optional<std::uint8_t> emissive = emissiveOf(button);
        for (const box2i& rect : dirtyRects) {
            const box2i area = rect.intersection(box);
            if (area.empty())
                continue;
            // Added to the depth already in the map, so a pixel in two overlapping boxes gets both
            // offsets. Halfway through the fade, -40000 counts as -20000.
            addDepth(depthMap.cropped(area), int(float(pushDepth) * pushAnimation.value()));
            if (emissive)
                fillEmissive(diffuseMap.cropped(area), *emissive);
        }
    }
}

} // namespace corvex
