/*
 * Stands in for the editor behind a window: it writes the input down as text and fills the picture
 * with one colour. Window callbacks may run on another thread than the test, so the text, the
 * colour and the areas are shared under one mutex, while the counters are atomic. A repaint passes
 * through three steps: repaint() marks an area, recomputeDirtyAreas() adds it to the dirty
 * rectangle, and onDraw() fills the buffer and empties that rectangle.
 */
#pragma once

#include "vanta/graphics/owned_image.h"
#include "vanta/window/window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

namespace testing_support {

using namespace vanta;

// Red and blue differ in both colours, so swapped channels cannot go unnoticed.
inline constexpr RGBA orange{250, 120, 10, 255};
inline constexpr RGBA blue{10, 20, 240, 255};

/// Writes down a window's input, and paints the window in one colour.
class Listener final : public IWindowListener {
public:
    std::atomic<int> ticks = 0;
    std::atomic<int> frames = 0;
    /// What the input operations answer.
    bool usesInput = true;
    /// Windows repeats the last move whenever it likes.
    bool skipsRepeatedMoves = false;
    /// Runs inside each call that is written down, and inside each "tick" and "draw".
    std::function<void(std::string_view)> during = [](std::string_view) {};

    /// What has been written since the last time.
    std::string take() {
        return locked([&] { return std::exchange(text_, {}); });
    }
    // Nothing is drawn here; the area waits until the window next asks for its dirty areas. A
    // second call before then replaces the first area.
    void repaint(RGBA color, const box2i& area) {
        locked([&] {
            color_ = color;
            marked_ = area;
        });
    }

private:
    // Returns by value, so the caller gets a copy made under the lock.
    template <class Action>
    std::invoke_result_t<Action> locked(Action action) {
        const std::scoped_lock lock(mutex_);
        return action();
    }
    template <class... Numbers>
    bool note(std::string entry, Numbers... numbers) {
        ((entry += " " + std::to_string(int(numbers))), ...);
        locked([&] { text_ += entry + "; "; });
        // Called after the lock is released, because the mutex is not recursive and the callback
        // may call take() or repaint(). It gets the entry with its numbers, such as "click 0", but
        // without the "; ".
        during(entry);
        return usesInput;
    }
    // Each name ends in a blank and thus works as a prefix, as in "ctrl right click 1".
    static std::string held(MouseState state) {
        return std::string(state.ctrlPressed ? "ctrl " : "") + (state.shiftPressed ? "shift " : "") +
               (state.altPressed ? "alt " : "") + (state.leftButtonDown ? "left " : "") +
               (state.rightButtonDown ? "right " : "") + (state.middleButtonDown ? "middle " : "");
    }

    bool onMouseClick(int, int, MouseButton button, bool isDoubleClick, MouseState state) override {
        return note(held(state) + (isDoubleClick ? "double" : "click"), button);
    }
    bool onMouseRelease(int, int, MouseButton button, MouseState state) override {
        return note(held(state) + "release", button);
    }
    bool onMouseWheel(int, int, int dx, int dy, MouseState state) override {
        return note(held(state) + "wheel", dx, dy);
    }
    void onMouseMove(int x, int y, int dx, int dy, MouseState) override {
        if (dx != 0 || dy != 0 || !skipsRepeatedMoves)
            note("move", x, y, dx, dy);
    }
    // A key without a counterpart counts as used and is not written down.
    bool onKeyDown(Key key) override { return key == Key::unsupported || note("down", key); }
    bool onKeyUp(Key key) override { return key == Key::unsupported || note("up", key); }
    void onMouseCaptureCancelled() override { note("cancelled"); }
    void onMouseExitedWindow() override { note("exit"); }
    void onAnimate(double, double) override {
        ++ticks;
        during("tick");
    }
    MouseCursor getMouseCursor() override { return MouseCursor::arrow; }

    ImageRef<RGBA> onResized(int width, int height) override {
        note("size", width, height);
        buffer_.size(width, height);
        return buffer_;
    }
    void recomputeDirtyAreas() override {
        // The exchange empties the mark, so one repaint() is counted once, while the dirty
        // rectangle keeps growing until it is drawn.
        locked([&] { dirty_ = dirty_.expand(std::exchange(marked_, {})); });
    }
    box2i getDirtyRectangle() override {
        return locked([&] { return dirty_; });
    }
    void onDraw(WindowPixelFormat format) override {
        EXPECT_EQ(format, WindowPixelFormat::BGRA8);
        locked([&] {
            // The window wants BGRA, so blue goes where the pixel type has red. The whole buffer
            // is filled, not just the dirty part, so pixels sent needlessly show on the screen.
            buffer_.view().fill({color_.b, color_.g, color_.r, 255});
            dirty_ = {};
        });
        ++frames;
        during("draw");
    }

    std::mutex mutex_;
    std::string text_;
    RGBA color_ = orange;
    box2i marked_;
    box2i dirty_;
    OwnedImage<RGBA> buffer_;
};

} // namespace testing_support
