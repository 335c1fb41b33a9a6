/*
 * Toggles the console by moving the keyboard focus to it or away from it, and picks its icon by
 * that same focus, so it keeps no open flag of its own.
 */
#include "corvex/os/console_hint.h"

namespace corvex {
namespace {

using vanta::vec2f;

constexpr vec2f cross[] = {{8, 6.5f},   {11.5f, 10}, {15, 6.5f}, {16.5f, 8}, {13.5f, 11.5f}, {16.5f, 15},
                           {15, 16.5f}, {11.5f, 13}, {8, 16.5f}, {6.5f, 15}, {10, 11.5f},    {6.5f, 8}};

// The prompt's corners are laid out in a square of 36 units, which this scale fits into the
// button's 24.
constexpr float promptScale = 2.0f / 3;
constexpr vec2f promptChevron[] = {{8, 12}, {12, 12}, {18, 18}, {12, 24}, {8, 24}, {14, 18}};
constexpr vec2f promptBar[] = {{19, 23}, {29, 23}, {29, 25.6f}, {19, 25.6f}};

} // namespace

vanta::Click UICorvexConsoleHint::onMouseClick(int, int, vanta::MouseButton, bool, vanta::MouseState) {
    context().setFocused(console_.isFocused() ? nullptr : &console_);
    setDirtyWhole();
    // The button must not take the focus itself, or the console that it has just opened would
    // close.
    return vanta::Click::handledKeepFocus;
}

void UICorvexConsoleHint::drawIcon(vanta::Canvas& canvas) {
    if (console_.isFocused()) {
        fillPolygon(canvas, cross);
        return;
    }
    canvas.scale(promptScale, promptScale);
    fillPolygon(canvas, promptChevron);
    fillPolygon(canvas, promptBar);
}

} // namespace corvex
