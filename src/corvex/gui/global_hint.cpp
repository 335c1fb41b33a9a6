/*
 * Turns parameter events into a line of text in two stages. The watches' callbacks, on any thread,
 * only store indices and edit counts in atomics; `onAnimate` takes the latest subject, builds the
 * text and runs the timers, and `onDrawRaw` paints the result. Error messages take a separate
 * path, under a lock.
 */
#include "corvex/gui/global_hint.h"

#include "vanta/core/text.h"
#include "vanta/gui/value_text.h"
#include "vanta/gui/widget_drawing.h"

namespace corvex {

using namespace vanta;

UIGlobalHint::UIGlobalHint(UIContext& context, const Font& font, const Client& client)
    : UIElement(context, UIElementFlags::drawsRaw | UIElementFlags::animated), font_(font), client_(client),
      openEdits_(std::size_t(client.numParams())) {
    // `openEdits_` has an entry for every parameter, watched or not, so a parameter's index serves
    // for it directly.
    for (int index = 0; index < client.numParams(); ++index) {
        if (Parameter& parameter = client.param(index); parameter.isAutomatable()) {
            watches_.pushBack(mallocNew<ParameterWatch>(
                parameter, [this, index](ParameterEvent event) { onParameterEvent(index, event); }));
        }
    }
}

void UIGlobalHint::onParameterEvent(int index, ParameterEvent event) {
    switch (event) {
    case ParameterEvent::beginEdit: ++openEdits_[std::size_t(index)]; break;
    case ParameterEvent::endEdit: --openEdits_[std::size_t(index)]; break;
    case ParameterEvent::changed:
        // Automation changes a value with no edit open, so it stops here.
        if (isEdited(index) && showChanges)
            setLastParameterChanged(index);
        break;
    case ParameterEvent::beginHover:
        if (showHovers)
            setLastParameterHovered(index);
        break;
    case ParameterEvent::endHover: break;
    }
}

void UIGlobalHint::setLastParameterChanged(int index) {
    // Repeated changes of one parameter leave `previousChanged_` alone. If 3 and then 4 change
    // while both are edited, the subject is {4, 3}, and it stays so while 4 keeps moving.
    if (const int last = lastChanged_.exchange(index); last != index)
        previousChanged_ = last;
    const int other = previousChanged_;
    pending_ = Subject{index, isEdited(other) ? other : none};
}

std::string UIGlobalHint::computeParamString(int index, int other) const {
    const auto describe = [this](const Parameter& parameter) {
        return std::string(parameter.name())
            .append(" = ")
            .append(ValueText().computeString(parameter, true, spaceSep));
    };
    std::string text = describe(client_.param(index));
    if (other >= 0)
        text += "   " + describe(client_.param(other));
    std::array<char, 256> cut{};
    copyText(cut, text);
    return cut.data();
}

void UIGlobalHint::displayErrorMessage(std::string_view text, int milliseconds) {
    const ScopedLock lock(errorLock_);
    copyText(errorText_, text);
    // Replaces the time left rather than adding to it.
    errorTimeLeft_ = milliseconds / 1000.0;
    setDirtyWhole();
}

void UIGlobalHint::advanceErrorTimer(double dt) {
    const ScopedLock lock(errorLock_);
    if (errorTimeLeft_ <= 0)
        return;
    errorTimeLeft_ -= dt;
    if (errorTimeLeft_ <= 0)
        setDirtyWhole();
}

void UIGlobalHint::onAnimate(double dt, double /*time*/) {
    // Several changes between two ticks yield one hint, for the last. Both indices share one
    // atomic, so a pair is never mixed from two changes.
    if (const Subject subject = pending_.exchange({none, none}); subject.index != none) {
        hintText_ = computeParamString(subject.index, subject.other);
        secondsSinceHint_ = 0;
        setDirtyWhole();
    }
    // Tested before the time is added, so a new hint shows from its first tick. The initial
    // infinity keeps the line empty until then.
    if (const bool showing = secondsSinceHint_ < holdTime; std::exchange(showing_, showing) != showing)
        setDirtyWhole();
    secondsSinceHint_ += dt;
    advanceErrorTimer(dt);
}

void UIGlobalHint::onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) {
    const auto draw = [&](std::string_view text, RGBA color) {
        fillText(rawMap, dirtyRects, font_, text, fontSizePx, letterSpacing, color,
                 {float(width()) / 2 + offsetX, float(height()) / 2 + offsetY},
                 leftAligned ? HorizontalAlignment::left : HorizontalAlignment::center,
                 VerticalAlignment::baseline);
    };
    const ScopedLock lock(errorLock_);
    // An error hides the hint but does not pause it: the hint returns afterwards only if its
    // `holdTime` has not run out.
    if (errorTimeLeft_ > 0)
        draw(errorText_.data(), errorColor);
    else if (showing_)
        draw(hintText_, textColor);
}

} // namespace corvex
