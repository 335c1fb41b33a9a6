/*
 * Gives the tests elements that record what the editor does to them. Probes write each input event
 * into a shared journal as text, so one string shows both what happened and in which order across
 * several elements. Patches fill each dirty rectangle with a flat colour and keep the rectangles,
 * so a test can compare the picture with what was asked for.
 */
#pragma once

#include "tests/support/editor_harness.h"

#include <string>
#include <vector>

namespace testing_support {

/// Where probes write what happens to them.
class Journal {
public:
    // Joins the entries with a comma and a space, while coordinates have a comma alone: "a enter,
    // a click 3,4" is two entries.
    void note(const std::string& entry) { text_ += (text_.empty() ? "" : ", ") + entry; }
    std::string take() { return std::exchange(text_, {}); }

private:
    std::string text_;
};

inline std::string toText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

/// An element that reports its input and answers as it is told to.
class Probe : public UIElement {
public:
    Probe(UIContext& context, Journal& journal, std::string_view name, Click answer = Click::handled)
        : UIElement(context, UIElementFlags::none), answer(answer), journal_(journal) {
        setId(name);
    }

    Click answer;
    // What the wheel and both key handlers return. The event is noted before the answer is given,
    // so a refused one is in the journal too.
    bool takesWheelAndKeys = false;

    void onMouseEnter() override { note("enter"); }
    void onMouseExit() override { note("exit"); }
    Click onMouseClick(int x, int y, MouseButton, bool, MouseState) override {
        note("click " + toText(x, y));
        return answer;
    }
    bool onMouseWheel(int, int, int, int, MouseState) override { return noteAndTake("wheel"); }
    void onBeginDrag() override { note("begin"); }
    void onStopDrag() override { note("stop"); }
    void onMouseDrag(int x, int y, int dx, int dy, MouseState) override {
        note("drag " + toText(x, y) + " by " + toText(dx, dy));
    }
    void onFocusEnter() override { note("focus"); }
    void onFocusExit() override { note("unfocus"); }
    bool onKeyDown(Key) override { return noteAndTake("down"); }
    bool onKeyUp(Key) override { return noteAndTake("up"); }

private:
    void note(const std::string& event) { journal_.note(std::string(id()) + " " + event); }
    bool noteAndTake(const std::string& event) {
        note(event);
        return takesWheelAndKeys;
    }

    // Held by reference, so the journal has to outlive the probes that write to it.
    Journal& journal_;
};

/// An element that paints one colour, on the layers of its flags, and remembers where it was asked to.
class Patch : public UIElement {
public:
    Patch(UIContext& context, UIElementFlags flags, RGBA color) : UIElement(context, flags), color(color) {}

    RGBA color;
    L16 depth = defaultDepth;
    // Grows with each draw and is not emptied here; a test that wants just the latest rectangles
    // clears it first.
    std::vector<box2i> drawn;
    int timesStopped = 0;

    void onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) override {
        for (const box2i& rect : dirtyRects) {
            drawn.push_back(rect);
            rawMap.cropped(rect).fill(color);
        }
    }
    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA>,
                   DirtyRects dirtyRects) override {
        // Paints the diffuse map and records the rectangles in one go. The material map is left as
        // it was.
        onDrawRaw(diffuseMap, dirtyRects);
        for (const box2i& rect : dirtyRects)
            depthMap.cropped(rect).fill(depth);
    }
    void onStopDraw() override { ++timesStopped; }
};

/// 930 x 600, from 0.75 to 2.5 times that in eighths.
inline SizeConstraints eighthScales() {
    std::vector<float> scales;
    // Eighths are exact in binary, so counting in whole numbers gives exactly 0.75, 0.875 and so
    // on up to 2.5.
    for (int eighths = 6; eighths <= 20; ++eighths)
        scales.push_back(float(eighths) / 8);
    return SizeConstraints::discreteScales({930, 600}, scales);
}

} // namespace testing_support
