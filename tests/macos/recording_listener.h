/*
 * Stands in for the editor behind a window and turns what it is told into text, such as "click 8
 * 37 0; ", for a test to take and compare. The entries pass through note, which also samples the
 * floating-point control word and runs the test's hook. onResized lends the window a buffer that
 * onDraw later fills, so a test can trace a pixel on the screen back to its place.
 */
#pragma once

#include "vanta/graphics/owned_image.h"
#include "vanta/window/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <xmmintrin.h>

namespace testing_support {

using namespace vanta;

/// Writes down every call of a window, and paints each pixel in a colour that tells its place.
class RecordingListener final : public IWindowListener {
public:
    std::string take() { return std::exchange(text_, {}); }
    // The point (5, 2) gives 0xC00502. Colours tell places apart as long as both coordinates stay
    // below 256.
    static std::uint32_t colorAt(int x, int y) { return std::uint32_t(0xC00000 | x << 8 | y); }

    // Returned for mouse clicks, releases and wheel steps as well as for keys, since note supplies
    // the answer to them all.
    bool takesKeys = false;
    box2i dirty;
    OwnedImage<RGBA> buffer;
    std::function<void()> duringCall;
    unsigned lastSseControl = 0;

private:
    bool note(const std::string& call, const auto&... values) {
        std::ostringstream entry;
        ((entry << call) << ... << (std::ostringstream() << ' ' << values).str());
        text_ += entry.str() + "; ";
        lastSseControl = _mm_getcsr();
        // Runs after the entry is written, so a hook that closes the window still leaves the call
        // on record.
        if (duringCall)
            duringCall();
        return takesKeys;
    }
    bool noteMouse(const std::string& call, MouseState state, const auto&... values) {
        // The letters keep this order whatever was pressed first: the right button with shift
        // gives "RS move". With nothing held the call stands without a leading space.
        const std::pair<bool, const char*> flags[] = {
            {state.leftButtonDown, "L"}, {state.rightButtonDown, "R"}, {state.middleButtonDown, "M"},
            {state.shiftPressed, "S"},   {state.ctrlPressed, "C"},     {state.altPressed, "A"}};
        std::string held;
        for (const auto& [isHeld, letter] : flags)
            held += isHeld ? letter : "";
        return note(held.empty() ? call : held + " " + call, values...);
    }

    bool onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override {
        return noteMouse(isDoubleClick ? "double" : "click", state, x, y, int(button));
    }
    bool onMouseRelease(int x, int y, MouseButton button, MouseState state) override {
        return noteMouse("release", state, x, y, int(button));
    }
    bool onMouseWheel(int x, int y, int dx, int dy, MouseState state) override {
        return noteMouse("wheel", state, x, y, dx, dy);
    }
    void onMouseMove(int x, int y, int dx, int dy, MouseState state) override {
        noteMouse("move", state, x, y, dx, dy);
    }
    bool onKeyDown(Key key) override { return note("down", int(key)); }
    bool onKeyUp(Key key) override { return note("up", int(key)); }
    void onMouseCaptureCancelled() override { note("cancelled"); }
    void onMouseExitedWindow() override { note("exit"); }
    void onAnimate(double dt, double time) override { note("tick", dt, time); }
    // This and getDirtyRectangle leave no entry in the text. The dirty area stays as the test has
    // set it, even after a drawing.
    MouseCursor getMouseCursor() override { return MouseCursor::arrow; }
    void recomputeDirtyAreas() override { note("gather"); }
    box2i getDirtyRectangle() override { return dirty; }

    ImageRef<RGBA> onResized(int width, int height) override {
        note("size", width, height);
        buffer.size(width, height);
        // The window draws from this memory, so the buffer has to keep its size until the next
        // onResized.
        return buffer;
    }
    void onDraw(WindowPixelFormat format) override {
        EXPECT_EQ(format, WindowPixelFormat::ARGB8);
        note("draw");
        for (int y = 0; y < buffer.height(); ++y) {
            for (int x = 0; x < buffer.width(); ++x)
                buffer.at(x, y) = {255, 0xC0, std::uint8_t(x), std::uint8_t(y)};
        }
    }

    std::string text_;
};

} // namespace testing_support
