/*
 * Runs an editor without a real window by feeding its listener made-up events and a made-up clock.
 * Opening the editor hands over the listener, each new size yields the buffer that the editor
 * draws into, and `frame` copies the dirty part of that buffer to a separate screen. Pointer
 * position and held buttons are remembered between calls, so that each event carries a consistent
 * motion and button state. Events, ticks and frames need an open editor.
 */
#include "tests/support/editor_harness.h"

#include "tools/encoders/encoders.h"

#include <cmath>

namespace testing_support {

int maxDifference(ImageRef<const RGBA> a, ImageRef<const RGBA> b) {
    // One more than two 8-bit channels can differ, so no tolerance up to 255 lets pictures of
    // different sizes pass.
    if (a.bounds() != b.bounds())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const RGBA p = a.at(x, y);
            const RGBA q = b.at(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                std::abs(p.a - q.a)});
        }
    }
    return largest;
}

bool savePNG(ImageRef<const RGBA> picture, const std::string& path) {
    tintra::Image view;
    view.makeView(tintra::PixelType::rgba8, const_cast<RGBA*>(picture.pixels), picture.w, picture.h,
                  int(picture.pitch));
    return encoders::writeFile(path, encoders::encodePNG(view));
}

/// Takes a new size at once, as the Win32 window does.
class EditorHarness::Window final : public IWindow {
public:
    explicit Window(EditorHarness& harness) : harness_(harness) {}

    // Calls the listener for the new buffer, so `listener_` must be set first. The screen starts
    // blank and fills only through `frame`.
    void takeSize(int width, int height) {
        harness_.buffer_ = harness_.listener_->onResized(width, height);
        harness_.screen_.size(width, height);
        harness_.screen_.view().fill({});
    }

    void close() override { closed_ = true; }
    void waitEventAndDispatch() override {}
    bool terminated() const override { return closed_; }
    std::uint32_t getTimeMs() const override { return std::uint32_t(harness_.time_ * 1000); }
    void* systemHandle() const override { return &harness_; }

    // A refusal changes nothing. The current size is accepted without a new buffer, so the screen
    // keeps its picture.
    bool requestResize(int width, int height, bool alsoResizeParent) override {
        if (harness_.windowRefusesResize)
            return false;
        harness_.parentWasResized = alsoResizeParent;
        if (!harness_.screen_.hasSize(width, height))
            takeSize(width, height);
        return true;
    }

private:
    EditorHarness& harness_;
    bool closed_ = false;
};

// The host is connected before the editor opens and, in the destructor, removed only after it has
// closed, so it is there for both.
EditorHarness::EditorHarness(GUIGraphics& editor, Client& client) : editor_(editor), client_(client) {
    client_.setHostCommand(&host);
    open();
}

EditorHarness::~EditorHarness() {
    close();
    client_.setHostCommand(nullptr);
}

void EditorHarness::open() {
    editor_.openWindow(client_, [this](IWindowListener& listener, vec2i size) -> Owned<IWindow> {
        listener_ = &listener;
        time_ = 0;
        heldButtons_ = 0;
        Owned<Window> window = mallocNew<Window>(*this);
        window->takeSize(size.x, size.y);
        return window;
    });
}

// The buffer came from the editor, so the reference to it is dropped once the editor has closed.
// Call `open` before sending anything else.
void EditorHarness::close() {
    editor_.closeUI();
    buffer_ = {};
    screen_ = {};
}

void EditorHarness::tick(double seconds) {
    time_ += seconds;
    listener_->onAnimate(seconds, time_);
}

// Rounds to whole ticks: 0.25 seconds make 15, and less than half a tick makes none.
void EditorHarness::run(double seconds) {
    for (long ticks = std::lround(seconds * 60); ticks > 0; --ticks) {
        tick();
        frame();
    }
}

// Copies only the rectangle that was declared dirty, so a widget that changes without declaring
// it, or paints outside it, leaves a stale screen that `differenceFromFullRedraw` can measure.
box2i EditorHarness::frame() {
    listener_->recomputeDirtyAreas();
    const box2i dirty = listener_->getDirtyRectangle();
    if (!dirty.empty()) {
        listener_->onDraw(pixelFormat);
        screen_.view().cropped(dirty).copyFrom(buffer_.cropped(dirty));
    }
    return dirty;
}

ImageRef<const RGBA> EditorHarness::picture() {
    frame();
    return screen_;
}

Picture EditorHarness::snapshot() {
    frame();
    Picture copy(screen_.width(), screen_.height());
    copy.view().copyFrom(screen_);
    return copy;
}

// The first picture must be a copy, because the full redraw goes to the same screen.
int EditorHarness::differenceFromFullRedraw() {
    const Picture partial = snapshot();
    editor_.setDirtyWhole(UILayer::allLayers);
    return maxDifference(partial, picture());
}

vec2i EditorHarness::centerOf(const UIElement& element) const {
    return editor_.pipeline().uiArea().min + element.position().min +
           vec2i{element.width() / 2, element.height() / 2};
}

// The buttons come from `heldButtons_` and overwrite any that a test sets in `modifiers`.
MouseState EditorHarness::mouseState() const {
    const auto held = [this](MouseButton button) { return (heldButtons_ >> unsigned(button) & 1) != 0; };
    MouseState state = modifiers;
    state.leftButtonDown = held(MouseButton::left);
    state.rightButtonDown = held(MouseButton::right);
    state.middleButtonDown = held(MouseButton::middle);
    return state;
}

void EditorHarness::moveTo(vec2i point) {
    const vec2i motion = point - std::exchange(pointer_, point);
    listener_->onMouseMove(point.x, point.y, motion.x, motion.y, mouseState());
}

// The button is marked as held only after the event, so the click carries the state from before
// the press. `release` likewise clears it afterwards, so its event still shows the button down.
bool EditorHarness::press(vec2i point, MouseButton button, bool isDoubleClick) {
    moveTo(point);
    const bool handled = listener_->onMouseClick(point.x, point.y, button, isDoubleClick, mouseState());
    heldButtons_ |= 1u << unsigned(button);
    return handled;
}

void EditorHarness::release(MouseButton button) {
    listener_->onMouseRelease(pointer_.x, pointer_.y, button, mouseState());
    heldButtons_ &= ~(1u << unsigned(button));
}

bool EditorHarness::click(vec2i point, MouseButton button) {
    const bool handled = press(point, button);
    release(button);
    return handled;
}

bool EditorHarness::doubleClick(vec2i point) {
    click(point);
    const bool handled = press(point, MouseButton::left, true);
    release();
    return handled;
}

// Each point is worked out from the start, so rounding does not add up: 10 pixels in 4 steps pass
// 2, 5 and 7 and end at exactly 10.
void EditorHarness::drag(vec2i from, vec2i distance, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step)
        moveTo(from + vec2i{distance.x * step / steps, distance.y * step / steps});
    release();
}

bool EditorHarness::wheel(vec2i point, int steps) {
    if (point != pointer_)
        moveTo(point);
    return listener_->onMouseWheel(point.x, point.y, 0, steps, mouseState());
}

bool EditorHarness::type(Key key) {
    const bool handled = listener_->onKeyDown(key);
    listener_->onKeyUp(key);
    return handled;
}

void PlainEditor::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                            DirtyRects dirtyRects) {
    for (const box2i& rect : dirtyRects) {
        diffuseMap.cropped(rect).fill(diffuse);
        depthMap.cropped(rect).fill(defaultDepth);
        materialMap.cropped(rect).fill(material);
    }
}

} // namespace testing_support
