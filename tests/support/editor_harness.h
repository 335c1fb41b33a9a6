#pragma once

#include "tests/support/parameter_client.h"
#include "tests/support/recording_host.h"
#include "vanta/gui/graphics.h"

#include <string>

namespace testing_support {

using namespace vanta;

using Picture = OwnedImage<RGBA>;

/// The largest difference in any channel of any pixel; 256 for pictures of different sizes.
int maxDifference(ImageRef<const RGBA> a, ImageRef<const RGBA> b);
bool savePNG(ImageRef<const RGBA> picture, const std::string& path);

/// Plays window and host to an editor, on the calling thread and without a display. Points are window pixels.
/// Nothing is drawn until `frame` or `picture` is called, and no time passes but in `tick` and `run`.
class EditorHarness {
public:
    /// Becomes the client's host and opens the editor. Both must outlive the harness.
    EditorHarness(GUIGraphics& editor, Client& client);
    ~EditorHarness();

    RecordingHost host;
    MouseState modifiers;                                     ///< Sent with every mouse event.
    WindowPixelFormat pixelFormat = WindowPixelFormat::RGBA8; ///< Of the pictures.
    bool windowRefusesResize = false;
    bool parentWasResized = false; ///< What the last resize asked of the window.

    void open();
    /// And the screen goes blank.
    void close();
    /// As a host does it.
    bool resize(int width, int height) { return editor_.nativeWindowResize({width, height}); }
    IWindowListener& listener() { return *listener_; }

    void tick(double seconds = 1.0 / 60);
    /// Ticks 60 times a second, with a frame after each tick.
    void run(double seconds);
    /// Draws what is dirty and returns its bounds, which are empty when nothing was.
    box2i frame();
    /// The screen after a `frame`. Like a real one, it only ever receives the dirty rectangles.
    ImageRef<const RGBA> picture();
    Picture snapshot();
    /// How far the screen is from a redraw of everything, as `maxDifference`.
    int differenceFromFullRedraw();
    bool savePNG(const std::string& path) { return testing_support::savePNG(picture(), path); }

    /// The middle of an element, in window pixels.
    vec2i centerOf(const UIElement& element) const;

    // Each of these first moves the pointer to the point. The results say whether the editor used the event.

    void moveTo(vec2i point);
    bool press(vec2i point, MouseButton button = MouseButton::left, bool isDoubleClick = false);
    /// Where the pointer is.
    void release(MouseButton button = MouseButton::left);
    bool click(vec2i point, MouseButton button = MouseButton::left);
    /// Both clicks of one.
    bool doubleClick(vec2i point);
    /// Presses the left button, moves by `distance` in equal steps and releases.
    void drag(vec2i from, vec2i distance, int steps = 4);
    /// Positive is up.
    bool wheel(vec2i point, int steps);
    void leaveWindow() { listener_->onMouseExitedWindow(); }
    /// Down and up.
    bool type(Key key);

private:
    class Window;

    MouseState mouseState() const;

    GUIGraphics& editor_;
    Client& client_;
    IWindowListener* listener_ = nullptr;
    ImageRef<RGBA> buffer_;
    Picture screen_;
    double time_ = 0;
    vec2i pointer_{};
    unsigned heldButtons_ = 0;
};

/// A root with nothing on it but a flat, matt, grey surface.
class PlainEditor : public GUIGraphics {
public:
    explicit PlainEditor(const SizeConstraints& constraints)
        : GUIGraphics(constraints, UIElementFlags::drawsPBR) {}
    ~PlainEditor() override { shutDown(); }

    static constexpr RGBA diffuse{90, 90, 90, 0};
    static constexpr RGBA material{200, 0, 60, 255};

    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects dirtyRects) override;
};

/// What a `WidgetStage` must have before its harness opens.
struct StageParts {
    Owned<ParameterClient> client;
    PlainEditor root;
};

/// All that a widget's test needs: parameters, an open `PlainEditor` and its harness.
///
///     WidgetStage stage({200, 200}, mallocNew<LinearFloatParameter>(0, "Pan", "", -1, 1, 0, 2));
///     auto& knob = stage.add<UIKnob>({50, 50, 150, 150}, stage.param<FloatParameter>(0));
///     stage.drag(stage.centerOf(knob), {0, -40});
///     EXPECT_EQ(stage.host.takeCalls(), "begin 0, set 0, end 0");
class WidgetStage : public StageParts, public EditorHarness {
public:
    template <class... Kinds>
    explicit WidgetStage(const SizeConstraints& constraints, Owned<Kinds>... parameters)
        : StageParts{makeClient<ParameterClient>(std::move(parameters)...), PlainEditor(constraints)},
          EditorHarness(root, *client) {}
    template <class... Kinds>
    explicit WidgetStage(vec2i size, Owned<Kinds>... parameters)
        : WidgetStage(SizeConstraints::fixed(size), std::move(parameters)...) {}

    template <class Kind = Parameter>
    Kind& param(int index) {
        return client->param<Kind>(index);
    }

    /// Creates a widget from the context and `arguments`, and places it.
    template <class Widget, class... Arguments>
    Widget& add(const box2i& position, Arguments&&... arguments) {
        Widget& widget = root.addChild<Widget>(std::forward<Arguments>(arguments)...);
        widget.setPosition(position);
        return widget;
    }
};

} // namespace testing_support
