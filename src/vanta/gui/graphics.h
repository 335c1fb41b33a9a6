#pragma once

#include "vanta/client/graphics.h"
#include "vanta/core/thread_pool.h"
#include "vanta/gui/compositor.h"
#include "vanta/gui/element.h"
#include "vanta/gui/frame_pipeline.h"
#include "vanta/gui/size_constraints.h"
#include "vanta/window/window.h"

#include <atomic>

namespace vanta {

/// A base of the editor root, so that the context is built before the root element and outlives it.
struct UIContextOwner {
    UIContext uiContext;
};

/// The root of an editor's widget tree, and the object that hosts talk to. The host opens, closes and sizes
/// it from its main thread; the window drives everything else. Closing keeps the widgets and the size.
class GUIGraphics : private UIContextOwner, public UIElement, public IGraphics {
public:
    using CompositorBuilder = Owned<ICompositor> (*)(const CompositorCreationContext&);
    /// Returns the window of the given size, or null.
    using WindowFactory = FunctionRef<Owned<IWindow>(IWindowListener&, vec2i)>;

    GUIGraphics(const SizeConstraints& constraints, UIElementFlags flags,
                CompositorBuilder buildCompositor = buildPBRCompositor);
    ~GUIGraphics() override;

    /// Null when no window could be opened. A window that is still open is closed first.
    void* openUI(void* parentInfo, void* controlInfo, IClient& client, GraphicsBackend backend) override;
    /// Ends a drag and a hover, so that no gesture stays open, and frees what only the picture needs: the
    /// layers, the window's buffers, the caches of the widgets and the render pool's workers, which the next
    /// frame starts again. The widgets and their state stay.
    void closeUI() override;
    GUISize getGUISize() override;
    GUISize getDesiredGUISize() override;
    bool isResizeable() override { return sizeConstraints_.isResizable(); }
    bool isResizeableHorizontally() override { return sizeConstraints_.isResizableHorizontally(); }
    bool isResizeableVertically() override { return sizeConstraints_.isResizableVertically(); }
    GUISize getMaxSmallerValidSize(GUISize size) override;
    GUISize getNearestValidSize(GUISize size) override;
    bool nativeWindowResize(GUISize size) override;
    bool isAspectRatioPreserved() override { return sizeConstraints_.isAspectRatioPreserved(); }
    std::array<int, 2> getPreservedAspectRatio() override;
    /// Keys that a host forwards are left to it.
    bool hostKeyboardEvent(bool /*down*/, int /*key*/) override { return false; }

    /// `openUI` in a window of the caller's making.
    void* openWindow(IClient& client, WindowFactory makeWindow);

    /// A resize that the editor itself wants: the host is asked, then the window.
    bool requestUIResize(int width, int height);
    /// Has the next frame handed to `onScreenshot`. Any thread.
    void requestUIScreenshot();

    const SizeConstraints& sizeConstraints() const { return sizeConstraints_; }
    /// Counts a resize from the moment the window accepts it. Any thread.
    vec2i windowSize() const { return windowSize_; }
    /// The largest valid size that fits the window, in which it is centred.
    vec2i uiSize() const { return uiSize_; }

    ThreadPool& threadPool() { return threadPool_; }
    ICompositor& compositor() { return *compositor_; }
    const FramePipeline& pipeline() const { return pipeline_; }
    /// How far around a changed PBR area the picture is relit, in pixels: the reach of shadows and glow.
    void setUpdateMargin(int margin) { pipeline_.setUpdateMargin(margin); }

    static Owned<ICompositor> buildPBRCompositor(const CompositorCreationContext& creationContext);

protected:
    /// Closes the window, then destroys the widgets. The destructor of a derived editor starts with this
    /// call, as the window and the widgets use its members.
    void shutDown();

    /// The finished UI in the window's byte order, and the maps it was lit from.
    virtual void onScreenshot(ImageRef<const RGBA> finalRender, WindowPixelFormat pixelFormat,
                              ImageRef<const RGBA> diffuseMap, ImageRef<const L16> depthMap,
                              ImageRef<const RGBA> materialMap);

private:
    class WindowListener;

    void releasePicture();
    ImageRef<RGBA> doResize(vec2i size);
    void doDraw(WindowPixelFormat format);
    bool resizeWindow(vec2i size, bool alsoResizeParent);

    const SizeConstraints sizeConstraints_;
    std::atomic<vec2i> windowSize_;
    std::atomic<vec2i> desiredSize_{vec2i{}}; ///< Zero unless the host is being asked for a size.
    vec2i uiSize_;
    std::atomic<bool> screenshotRequested_{false};

    ThreadPool threadPool_;
    Owned<ICompositor> compositor_;
    FramePipeline pipeline_;

    IClient* client_ = nullptr;
    Owned<WindowListener> windowListener_;
    /// The open window, and any that the host closed from inside one of their own calls.
    Vec<Owned<IWindow>> windows_;
    std::atomic<IWindow*> window_{nullptr};
};

} // namespace vanta
