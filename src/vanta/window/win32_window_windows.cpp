/*
 * Connects a Win32 window to an `IWindowListener`. `windowProcCallback` finds the object through
 * the window's user data, `windowProc` sorts the messages, and the handlers call the listener;
 * what they leave unanswered goes to `DefWindowProcW`. A timer drives `tick`, which invalidates
 * the dirty rectangle, and the `WM_PAINT` that follows draws and copies the buffer. The user data
 * and `window_` are set in `open` and cleared together in `detach`, so a handler keeps a copy of
 * the handle and tests that after calls that may close the window.
 */
#include "vanta/window/win32_window.h"

#include "vanta/core/clock.h"
#include "vanta/core/fp_guard.h"

namespace vanta {
namespace {

constexpr UINT_PTR tickTimer = 144;
constexpr UINT tickMilliseconds = 15;
// The position passed along with these flags is ignored, so 0, 0 moves nothing.
constexpr UINT sizeOnly = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;

// The executable's instance, not this module's. Registering and unregistering the class have to
// use the same one.
HINSTANCE hostInstance() {
    return GetModuleHandleW(nullptr);
}

/// Null while the window is being created, and once it is closed.
Win32Window* objectOf(HWND window) {
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool isOpen(HWND window) {
    return objectOf(window) != nullptr;
}

// Also nothing for a null handle, which `requestResize` relies on for frames that do not exist.
std::optional<vec2i> clientSizeOf(HWND window) {
    RECT rect;
    if (!GetClientRect(window, &rect))
        return std::nullopt;
    return vec2i{int(rect.right - rect.left), int(rect.bottom - rect.top)};
}

/// The window that has to grow with `window`: none for a top-level window or a document window.
HWND frameOf(HWND window) {
    const bool isEmbedded = (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0 &&
                            (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD) == 0;
    return isEmbedded ? GetParent(window) : nullptr;
}

std::optional<LRESULT> answerIf(bool handled) {
    return handled ? std::optional<LRESULT>(0) : std::nullopt;
}

} // namespace

bool Win32Window::open(HWND parent, vec2i size) {
    WNDCLASSW windowClass{};
    // Without `CS_DBLCLKS` the double-click messages that `decodeButtonMessage` knows would not
    // arrive.
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC;
    windowClass.lpfnWndProc = windowProcCallback;
    windowClass.hInstance = hostInstance();
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className_.data();
    isClassRegistered_ = RegisterClassW(&windowClass) != 0;
    if (!isClassRegistered_)
        return false;

    window_ =
        CreateWindowExW(0, className_.data(), nullptr, parent ? WS_CHILD : 0, CW_USEDEFAULT, CW_USEDEFAULT,
                        size.x, size.y, parent ? parent : GetDesktopWindow(), nullptr, hostInstance(), this);
    if (!window_)
        return false;
    // The messages sent during creation found no object and got the default handling, so
    // `updateSize` has to ask for the size below.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    creationTime_ = lastTickTime_ = getTimeMs();
    if (listener_) {
        updateSize();
        SetTimer(window_, tickTimer, tickMilliseconds, nullptr);
    }
    ShowWindow(window_, SW_SHOW);
    SetFocus(window_);
    // Showing and focusing send messages at once, and the host may close the window in answer.
    return window_ != nullptr;
}

HWND Win32Window::detach() {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    return std::exchange(window_, nullptr);
}

void Win32Window::close() {
    // Detaching first keeps the messages that `DestroyWindow` sends away from this object. A
    // second call finds no window and only retries the class.
    if (const HWND window = window_ ? detach() : nullptr; window && !DestroyWindow(window)) {
        // Only its own thread can destroy a window, and by then this module may have been unloaded.
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW));
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    // Windows may refuse while one of the window's messages is being handled; the destructor tries again.
    if (isClassRegistered_)
        isClassRegistered_ = !UnregisterClassW(className_.data(), hostInstance());
}

void Win32Window::waitEventAndDispatch() {
    MSG message;
    if (!window_ || GetMessageW(&message, window_, 0, 0) == -1)
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

std::uint32_t Win32Window::getTimeMs() const {
    // Rounds to the nearest millisecond: 1499 microseconds make 1, and 1500 make 2.
    return std::uint32_t((monotonicMicroseconds() + 500) / 1000);
}

bool Win32Window::requestResize(int width, int height, bool alsoResizeParent) {
    const std::optional<vec2i> oldSize = clientSizeOf(window_);
    if (!oldSize)
        return false;

    // Measured first: a host may move its windows in answer to ours.
    const HWND parent = alsoResizeParent ? frameOf(window_) : nullptr;
    const HWND grandparent = parent ? frameOf(parent) : nullptr;
    const std::pair<HWND, std::optional<vec2i>> frames[] = {{parent, clientSizeOf(parent)},
                                                            {grandparent, clientSizeOf(grandparent)}};
    const bool resized =
        SetWindowPos(window_, nullptr, 0, 0, width, height, sizeOnly | SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
    for (const auto& [frame, frameSize] : frames) {
        if (!frameSize)
            continue;
        // If the window goes from 400 by 300 to 500 by 350, a frame of 420 by 340 is given 520 by
        // 390.
        const vec2i grown = *frameSize + vec2i{width, height} - *oldSize;
        SetWindowPos(frame, nullptr, 0, 0, grown.x, grown.y, sizeOnly);
    }
    return resized;
}

LRESULT Win32Window::windowProcCallback(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Win32Window* const self = objectOf(window)) {
        const FPGuard guard;
        // The object may be gone when this returns, so nothing below uses `self`.
        if (const std::optional<LRESULT> answer = self->windowProc(window, message, wParam, lParam))
            return *answer;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> Win32Window::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The host has destroyed the parent. The handle may be given to someone else from now on.
    if (message == WM_DESTROY)
        detach();
    // Comes after `detach`, so that a window without a listener also forgets a handle that is no
    // longer its own.
    if (!listener_)
        return std::nullopt;

    if (const std::optional<ButtonMessage> decoded = decodeButtonMessage(message, wParam)) {
        const auto [button, action] = *decoded;
        if (action == ButtonMessage::Action::release)
            return answerIf(mouseRelease(button, mouseStateOf(wParam)));
        return answerIf(
            mouseClick(button, action == ButtonMessage::Action::doubleClick, mouseStateOf(wParam)));
    }

    switch (message) {
    case WM_SIZE:
    case WM_SHOWWINDOW: updateSize(); return std::nullopt;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return 0;
    // 1 claims that the background is erased, so nothing is filled in before the buffer covers it.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(); return 0;
    case WM_TIMER:
        if (wParam == tickTimer)
            tick();
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: return answerIf(key(message, wParam, lParam));
    case WM_MOUSEMOVE: mouseMove(pointOf(lParam), mouseStateOf(wParam)); return 0;
    case WM_MOUSEWHEEL:
        return answerIf(mouseWheel(pointOf(lParam), GET_WHEEL_DELTA_WPARAM(wParam), mouseStateOf(wParam)));
    case WM_MOUSELEAVE:
        // Windows reports one leave per request, so the next move has to ask again.
        isTrackingLeave_ = false;
        listener_->onMouseExitedWindow();
        return 0;
    // `ReleaseCapture` in `mouseRelease` leads here as well, before the listener hears of the
    // release.
    case WM_CAPTURECHANGED:
    case WM_DESTROY: listener_->onMouseCaptureCancelled(); return std::nullopt;
    case WM_CLOSE:
        listener_->onMouseCaptureCancelled();
        // The listener may have closed the window already. Either way the default handling, which
        // would destroy it, is left out.
        if (isOpen(window))
            close();
        return 0;
    default: return std::nullopt;
    }
}

void Win32Window::updateSize() {
    const std::optional<vec2i> size = clientSizeOf(window_);
    if (!size || *size == clientSize_)
        return;
    // Stored before the call, so that a message with the same size during `onResized` stops above.
    clientSize_ = *size;
    buffer_ = listener_->onResized(size->x, size->y);
}

void Win32Window::tick() {
    // Copied, because closing in `onAnimate` sets `window_` to null.
    const HWND window = window_;
    const std::uint32_t now = getTimeMs();
    const std::uint32_t previous = std::exchange(lastTickTime_, now);
    listener_->onAnimate((now - previous) * 0.001, (now - creationTime_) * 0.001);
    if (!isOpen(window))
        return;

    listener_->recomputeDirtyAreas();
    recomputeBeforePaint_ = false;
    if (const box2i dirty = listener_->getDirtyRectangle(); !dirty.empty()) {
        const RECT rect{dirty.min.x, dirty.min.y, dirty.max.x, dirty.max.y};
        // Only marks the rectangle, without erasing it; marks add up until Windows sends
        // `WM_PAINT`.
        InvalidateRect(window, &rect, FALSE);
    }
}

void Win32Window::paint() {
    const HWND window = window_;
    if (std::exchange(recomputeBeforePaint_, false))
        listener_->recomputeDirtyAreas();
    listener_->onDraw(WindowPixelFormat::BGRA8);
    if (isOpen(window))
        painter_.paint(window, buffer_);
}

void Win32Window::mouseMove(vec2i point, MouseState state) {
    if (!std::exchange(isTrackingLeave_, true)) {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window_, HOVER_DEFAULT};
        TrackMouseEvent(&request);
    }
    // From (10, 10) to (13, 8) the motion is (3, -2). `mouseClick` and `mouseRelease` report the
    // position stored here, not one from their own message.
    const vec2i delta = point - std::exchange(lastPointer_, point);
    listener_->onMouseMove(point.x, point.y, delta.x, delta.y, state);
}

bool Win32Window::mouseClick(MouseButton button, bool isDoubleClick, MouseState state) {
    const HWND window = window_;
    SetFocus(window);
    // With the capture, moves and the release still arrive when the pointer leaves the window
    // during a drag.
    if (GetCapture() != window)
        SetCapture(window);
    // The calls above can run host code, so the members are read only once the handle proves to be
    // open.
    return isOpen(window) &&
           listener_->onMouseClick(lastPointer_.x, lastPointer_.y, button, isDoubleClick, state);
}

bool Win32Window::mouseRelease(MouseButton button, MouseState state) {
    const HWND window = window_;
    if (GetCapture() == window)
        ReleaseCapture(); // WM_CAPTURECHANGED arrives inside this call.
    return isOpen(window) && listener_->onMouseRelease(lastPointer_.x, lastPointer_.y, button, state);
}

bool Win32Window::mouseWheel(vec2i onScreen, int delta, MouseState state) {
    // Wheel positions are relative to the screen, unlike those of the other mouse messages: x =
    // 500 with the window's left edge at 420 gives 80. A delta of 240 is two steps.
    RECT frame{};
    GetWindowRect(window_, &frame);
    return listener_->onMouseWheel(onScreen.x - frame.left, onScreen.y - frame.top, 0, delta / WHEEL_DELTA,
                                   state);
}

bool Win32Window::key(UINT message, WPARAM virtualKey, LPARAM lParam) {
    const HWND window = window_;
    const Key key = convertKeyFromWin32(virtualKey, isKeyHeld(VK_SHIFT));
    // After the listener's answer only locals are used, since the window may be closed by then. A
    // top-level window is its own root and is left out below, or the message would come back here
    // without end.
    if (message == WM_KEYDOWN ? listener_->onKeyDown(key) : listener_->onKeyUp(key))
        return true;
    // So that the host's shortcuts, such as the space bar, work while the editor has the focus.
    if (const HWND root = GetAncestor(window, GA_ROOT); root && root != window)
        SendMessageW(root, message, virtualKey, lParam);
    return false;
}

Owned<IWindow> createWindow(WindowUsage /*usage*/, void* parent, IWindowListener& listener,
                            GraphicsBackend backend, int width, int height) {
    if (backend != GraphicsBackend::automatic && backend != GraphicsBackend::win32)
        return nullptr;
    // If `open` fails, the destructor runs on return and unregisters the class.
    Owned<Win32Window> window = mallocNew<Win32Window>(&listener);
    if (!window->open(static_cast<HWND>(parent), {width, height}))
        return nullptr;
    return window;
}

} // namespace vanta
