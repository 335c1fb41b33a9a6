/*
 * Connects the console's logic and its character grid to the GUI. Gaining or losing the keyboard
 * focus opens or closes it, so closing it from inside means giving up the focus. Mouse and key
 * events become an Input and pass through dispatch, while ticks go to the logic directly. Both
 * redraw the grid and mark what changed as dirty, and the drawing callback later renders that area
 * into the pixel buffers. The entry points take the lock, and the private helpers place, dispatch
 * and markChangesDirty count on their caller holding it.
 */
#include "corvex/os/console.h"

#include <algorithm>
#include <cmath>

namespace corvex {
namespace {

using namespace vanta;

constexpr glyphterm::GT_Options consoleOptions = {
    .blendMode = glyphterm::BlendMode::copy,
    .incrementalOutput = true,
    .blinkPeriodMs = 1000,
    .crtEffect = true,
    .vignette = true,
    .vignetteRadius = 1.05f,
    .vignetteAmount = 0.35f,
    .vignetteColor = {0, 0, 20, 255},
};

constexpr Key consoleKeys[] = {Key::upArrow,    Key::downArrow, Key::leftArrow,
                               Key::rightArrow, Key::enter,     Key::escape};

/// Long enough for a see-through moment to run out.
constexpr double runOnSeconds = 1;

} // namespace

// The logic receives this object as its ConsoleStyle and keeps the reference, so later changes to
// the style's fields show at the next redraw.
UICorvexConsole::UICorvexConsole(UIContext& context, Client& client, int bootArtIndex, int menuArtIndex)
    : UIBufferedElementRaw(context, UIElementFlags::drawsRaw | UIElementFlags::animated),
      logic_(context, client, *this, bootArtIndex, menuArtIndex) {
    // Rendering covers just the cells that changed, so the buffers have to keep the pixels of the
    // others.
    doNotClearBuffers();
    setVisible(false);
    console_.size(consoleColumns, consoleRows);
    console_.options(consoleOptions);
}

void UICorvexConsole::setUIScale(float scale) {
    const ScopedLock lock(lock_);
    hasLayout_ = !std::isnan(scale);
    place();
}

void UICorvexConsole::setOpen(bool open) {
    const ScopedLock lock(lock_);
    logic_.setOpen(open);
    // Matters after closing, when onAnimate counts it down.
    secondsToRunOn_ = runOnSeconds;
    place();
    if (open) {
        // A frame may come before the next tick.
        mouse_ = outsideGrid;
        logic_.redraw(console_, mouse_);
        markChangesDirty();
    }
}

void UICorvexConsole::place() {
    if (!hasLayout_ || parent() == nullptr)
        return;
    setPosition({0, 0, parent()->width(), parent()->height()});
    setVisible(logic_.isOpen());
}

Click UICorvexConsole::onMouseClick(int x, int y, MouseButton, bool, MouseState) {
    const ScopedLock lock(lock_);
    if (const std::optional<vec2i> cell = console_.cellAt({x, y})) {
        // Has to be stored before dispatch, which copies mouse_ into the event.
        mouse_ = *cell;
        dispatch({.click = true});
    } else {
        // Clicking beside the grid closes the console, by way of the lost focus.
        context().looseFocus();
    }
    // If the click has closed the console, the focus must not come back to it, as that would open
    // it again.
    return logic_.isOpen() ? Click::handled : Click::handledKeepFocus;
}

bool UICorvexConsole::onMouseWheel(int, int, int, int wheelDeltaY, MouseState) {
    const ScopedLock lock(lock_);
    dispatch({.wheel = wheelDeltaY});
    return true;
}

void UICorvexConsole::onMouseMove(int x, int y, int, int, MouseState) {
    const ScopedLock lock(lock_);
    const vec2i cell = console_.cellAt({x, y}).value_or(outsideGrid);
    // Stores the new cell and compares the old one with it, so moving within a cell costs no
    // redraw.
    if (std::exchange(mouse_, cell) == cell)
        return;
    // Leaving the grid is no event for the app and does not reset the idle time. The redraw is
    // needed to remove the highlight from the cell that the mouse was on.
    if (cell == outsideGrid) {
        logic_.redraw(console_, mouse_);
        markChangesDirty();
    } else {
        dispatch({.moved = true});
    }
}

bool UICorvexConsole::onKeyDown(Key key) {
    const ScopedLock lock(lock_);
    // Keys reach hidden widgets too, and Enter would load a preset out of sight.
    if (!logic_.isOpen() || std::ranges::find(consoleKeys, key) == std::end(consoleKeys))
        return false;
    dispatch({.key = key});
    return true;
}

void UICorvexConsole::dispatch(Input event) {
    event.mouse = mouse_;
    logic_.handleEvent(console_, event);
    markChangesDirty();
    // The request is looked at after the event has been handled, so the app is never closed in the
    // middle of its own run. It stays set until setOpen clears it, and the focus test keeps a
    // later call from taking the focus from another element.
    if (logic_.wantsPluginView() && isFocused())
        context().looseFocus();
}

void UICorvexConsole::onAnimate(double dt, double) {
    const ScopedLock lock(lock_);
    if (logic_.isOpen()) {
        logic_.update(console_, dt, mouse_);
        markChangesDirty();
    } else if (secondsToRunOn_ > 0) {
        // See-through time passes only in update. If Enter loads a preset and the console closes
        // at once, half a second is left, which runs out here instead of showing at the next
        // opening. Nothing is marked dirty, since the console is hidden.
        secondsToRunOn_ -= dt;
        logic_.update(console_, dt, mouse_);
    }
}

void UICorvexConsole::markChangesDirty() {
    const box2i changed = console_.getUpdateRect().intersection({0, 0, width(), height()});
    if (!changed.empty())
        setDirty(changed);
}

void UICorvexConsole::onStopDraw() {
    const ScopedLock lock(lock_);
    UIBufferedElementRaw::onStopDraw();
    console_.releaseBuffers();
}

void UICorvexConsole::onDrawBufferedRaw(ImageRef<RGBA> rawMap, ImageRef<L8> opacity) {
    const ScopedLock lock(lock_);
    console_.setOutput({rawMap.pixels, rawMap.w, rawMap.h, rawMap.pitch});
    // Taken before rendering, because the loop below needs the same area again to copy each
    // pixel's alpha into the opacity map.
    const box2i changed = console_.getUpdateRect();
    if (changed.empty())
        return;
    console_.render();
    for (int y = changed.min.y; y < changed.max.y; ++y)
        std::transform(rawMap.row(y) + changed.min.x, rawMap.row(y) + changed.max.x,
                       opacity.row(y) + changed.min.x, [](RGBA pixel) { return L8{pixel.a}; });
}

} // namespace corvex
