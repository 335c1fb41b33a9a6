#pragma once

#include "corvex/os/logic.h"
#include "vanta/core/mutex.h"
#include "vanta/gui/buffered_element.h"

namespace corvex {

/// A small text-mode operating system that covers its parent while it is open, which is while it has the
/// keyboard focus. Until it is first opened it decodes, renders and allocates next to nothing.
///
/// Every operation holds the console's lock: events, ticks and drawing may come from different threads.
class UICorvexConsole : public vanta::UIBufferedElementRaw, public ConsoleStyle {
public:
    UICorvexConsole(vanta::UIContext& context, vanta::Client& client, int bootArtIndex, int menuArtIndex);

    /// For the parent's `reflow`. Until it has been given a scale that is a number, the console stays hidden.
    void setUIScale(float scale);

    /// The cells as they were last drawn.
    const GT_Console& grid() const { return console_; }

    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, vanta::MouseState state) override;
    void onMouseMove(int x, int y, int dx, int dy, vanta::MouseState state) override;
    void onFocusEnter() override { setOpen(true); }
    void onFocusExit() override { setOpen(false); }
    bool onKeyDown(vanta::Key key) override;
    void onAnimate(double dt, double time) override;

private:
    void onDrawBufferedRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::ImageRef<vanta::L8> opacity) override;
    /// The buffers, and the renderer's.
    void onStopDraw() override;

    void setOpen(bool open);
    void place();
    /// Lets the app react, and closes the console if it asks for that.
    void dispatch(Input event);
    void markChangesDirty();

    vanta::UncheckedMutex lock_;
    GT_Console console_;
    CorvexOSLogic logic_;
    bool hasLayout_ = false;
    vanta::vec2i mouse_ = outsideGrid;
    double secondsToRunOn_ =
        0; ///< Of the time for which the logic keeps running after the console has closed.
};

} // namespace corvex
