#include "vanta/gui/graphics.h"

#include "vanta/gui/pbr_compositor.h"
#include "vanta/gui/window_listener.h"

namespace vanta {
namespace {

constexpr int maxRenderThreads = 3;

GUISize forHost(vec2i size) {
    return {size.x, size.y};
}

vec2i fromHost(GUISize size) {
    return {size.width, size.height};
}

} // namespace

GUIGraphics::GUIGraphics(const SizeConstraints& constraints, UIElementFlags flags,
                         CompositorBuilder buildCompositor)
    : UIContextOwner{UIContext(*this)}, UIElement(uiContext, flags), sizeConstraints_(constraints),
      windowSize_(constraints.defaultSize()), uiSize_(constraints.defaultSize()),
      threadPool_(0, maxRenderThreads), compositor_(buildCompositor({threadPool_})),
      pipeline_(*this, threadPool_, *compositor_), windowListener_(mallocNew<WindowListener>(*this)) {}

GUIGraphics::~GUIGraphics() {
    shutDown();
}

Owned<ICompositor> GUIGraphics::buildPBRCompositor(const CompositorCreationContext& creationContext) {
    return mallocNew<PBRCompositor>(creationContext);
}

void GUIGraphics::shutDown() {
    GUIGraphics::closeUI();
    uiContext.looseFocus();
    destroyChildren();
}

void* GUIGraphics::openUI(void* parentInfo, void* /*controlInfo*/, IClient& client, GraphicsBackend backend) {
    require(unsigned(backend) <= unsigned(GraphicsBackend::x11), "unknown window system");
    return openWindow(client, [&](IWindowListener& listener, vec2i size) {
        return createWindow(WindowUsage::host, parentInfo, listener, backend, size.x, size.y);
    });
}

void* GUIGraphics::openWindow(IClient& client, WindowFactory makeWindow) {
    closeUI();

    // The window's threads start inside `makeWindow`; the turn keeps them out until the window is on record.
    const WindowListener::Turn turn(*windowListener_);
    client_ = &client;
    setPosition({0, 0, uiSize_.x, uiSize_.y});
    setDirtyWhole(UILayer::allLayers);
    Owned<IWindow> window = makeWindow(*windowListener_, windowSize_);
    if (!window) {
        client_ = nullptr;
        return nullptr;
    }
    void* const handle = window->systemHandle();
    window_ = window.get();
    windows_.pushBack(std::move(window));
    return handle;
}

void GUIGraphics::closeUI() {
    if (IWindow* const window = window_.exchange(nullptr))
        window->close();
    // Destroying a window waits for its calls to end, which the thread that is inside one cannot do.
    const bool isWindowCallUnderWay = windowListener_->isCallerInside();
    if (!isWindowCallUnderWay)
        windows_.clear();

    const WindowListener::Turn turn(*windowListener_);
    uiContext.stopDragging();
    uiContext.setMouseOver(nullptr);
    uiContext.takeDoubleClickShield(); // The next window's first press is nobody's second.
    client_ = nullptr;
    // What only the picture needs comes back with the first frame of the next opening. A window call that is
    // under way may still use it.
    if (!isWindowCallUnderWay)
        releasePicture();
}

void GUIGraphics::releasePicture() {
    stopDrawing();
    pipeline_.release();
    threadPool_.stopWorkers();
}

GUISize GUIGraphics::getGUISize() {
    return forHost(windowSize_);
}

GUISize GUIGraphics::getDesiredGUISize() {
    const vec2i desired = desiredSize_;
    return forHost(desired == vec2i{} ? windowSize() : desired);
}

GUISize GUIGraphics::getMaxSmallerValidSize(GUISize size) {
    return forHost(sizeConstraints_.getMaxSmallerValidSize(fromHost(size)));
}

GUISize GUIGraphics::getNearestValidSize(GUISize size) {
    return forHost(sizeConstraints_.getNearestValidSize(fromHost(size)));
}

std::array<int, 2> GUIGraphics::getPreservedAspectRatio() {
    const vec2i size = sizeConstraints_.defaultSize();
    return {size.x, size.y};
}

// Takes no turn: a window thread may have it while it waits for the very host thread that calls here.
bool GUIGraphics::nativeWindowResize(GUISize size) {
    // Even an equal size goes to the window, where an earlier resize may still be under way.
    const bool unchanged = size == getGUISize();
    return resizeWindow(fromHost(size), false) || unchanged;
}

bool GUIGraphics::requestUIResize(int width, int height) {
    const vec2i size{width, height};
    if (size == windowSize())
        return true;
    IClient* const client = client_; // The host may close the editor while it is being asked.
    if (!client)
        return false;

    desiredSize_ = size;
    const bool accepted = client->requestResize(width, height);
    desiredSize_ = vec2i{};

    const PluginFormat format = client->getPluginFormat();
    if (accepted && format == PluginFormat::vst3)
        return true; // Such a host resizes the window itself.
    const bool alsoResizeParent = format == PluginFormat::vst2 && client->getDAW() == DAW::cubase;
    if (!resizeWindow(size, alsoResizeParent))
        return false;
    return format != PluginFormat::flp || client->notifyResized();
}

bool GUIGraphics::resizeWindow(vec2i size, bool alsoResizeParent) {
    IWindow* const window = window_;
    if (!window)
        return false;
    // On X11 `onResized` comes later, and a host that asks in between must already be told the new size.
    const vec2i previous = windowSize_.exchange(size);
    if (window->requestResize(size.x, size.y, alsoResizeParent))
        return true;
    windowSize_.compare_exchange_strong(size, previous);
    return false;
}

ImageRef<RGBA> GUIGraphics::doResize(vec2i size) {
    windowSize_ = size;
    uiSize_ = sizeConstraints_.getMaxSmallerValidSize(size);
    const ImageRef<RGBA> windowBuffer = pipeline_.resize(size, uiSize_);
    setPosition({0, 0, uiSize_.x, uiSize_.y});
    return windowBuffer;
}

void GUIGraphics::requestUIScreenshot() {
    screenshotRequested_ = true;
}

void GUIGraphics::doDraw(WindowPixelFormat format) {
    pipeline_.doDraw(format);
    if (screenshotRequested_.exchange(false))
        onScreenshot(pipeline_.finalRender(format), format, pipeline_.diffuseMap(), pipeline_.depthMap(),
                     pipeline_.materialMap());
}

void GUIGraphics::onScreenshot(ImageRef<const RGBA>, WindowPixelFormat, ImageRef<const RGBA>,
                               ImageRef<const L16>, ImageRef<const RGBA>) {}

} // namespace vanta
