#include "macos/appkit.h"
#include "tests/macos/stand_in/runtime.h"

namespace stand_in {
namespace {

// The result and argument types are deduced from the selector's own type. For setWantsLayer: they
// give v@:c, that is void, the receiver, the selector and a BOOL.
template <class Result, class... Arguments>
std::pair<std::string, std::string> entryOf(macos::Selector<Result(Arguments...)> selector) {
    return {selector.name, signature<Result, Arguments...>()};
}

std::map<std::string, std::string> tableOf(auto... selectors) {
    return {entryOf(selectors)...};
}

} // namespace

// A selector that is missing here fails the test that sends it.
const std::map<std::string, std::string>& declaredSignatures() {
    using namespace macos::sel;
    // Built on the first call and kept, so the returned reference stays valid. retain and release
    // are written out in full because stand_in has functions of the same names, which would hide
    // them.
    static const auto table = tableOf(
        alloc, init, macos::sel::retain, macos::sel::release, stringWithCharacters, length, characterAtIndex,
        timeIntervalSinceReferenceDate, timerWithTimeInterval, invalidate, currentRunLoop, addTimer,
        initWithFrame, frame, bounds, setFrameSize, convertPointFromView, addSubview, removeFromSuperview,
        window, setWantsLayer, layer, setNeedsDisplayInRect, addTrackingArea, removeTrackingArea,
        updateTrackingAreas, layout, viewWillDraw, keyDown, makeFirstResponder, setAcceptsMouseMovedEvents,
        initWithRect, pressedMouseButtons, modifierFlags, locationInWindow, buttonNumber, clickCount, deltaX,
        deltaY, keyCode, charactersIgnoringModifiers, hide, unhide, pop, push, arrowCursor,
        pointingHandCursor, openHandCursor, crosshairCursor, resizeUpDownCursor, resizeLeftRightCursor,
        sRGBColorSpace, cgColorSpace, currentContext, cgContext, setContentsFormat);
    return table;
}

} // namespace stand_in
