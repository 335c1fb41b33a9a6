#include "vanta/vst3/main_thread_timer.h"

#include <windows.h>

namespace vanta::vst3 {
namespace {

constexpr UINT_PTR timerID = 1;

/// A timer of the thread that creates it, which Windows runs from that thread's message loop, on a window
/// of its own that only takes messages and points back to the timer.
class WindowsTimer final : public MainThreadTimer {
public:
    WindowsTimer(HWND window, Listener& listener) : window_(window), listener_(listener) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

    bool begin() {
        return SetTimer(window_, timerID, UINT(intervalMilliseconds), &WindowsTimer::onTimer) != 0;
    }

    // Only the window's own thread can end it. A host that destroys the instance on another thread leaves
    // the window to end itself at its next tick there.
    ~WindowsTimer() override {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        endWindow(window_);
    }

private:
    static void endWindow(HWND window) {
        KillTimer(window, timerID);
        DestroyWindow(window);
    }

    static void CALLBACK onTimer(HWND window, UINT, UINT_PTR, DWORD) {
        if (auto* timer = reinterpret_cast<WindowsTimer*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            timer->listener_.onMainThreadTick();
        else
            endWindow(window);
    }

    HWND window_;
    Listener& listener_;
};

} // namespace

Owned<MainThreadTimer> MainThreadTimer::start(std::span<FUnknown* const> /*hostObjects*/,
                                              Listener& listener) {
    HWND window =
        CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (window == nullptr)
        return nullptr;
    Owned<WindowsTimer> timer = mallocNew<WindowsTimer>(window, listener);
    if (!timer->begin())
        return nullptr;
    return timer;
}

} // namespace vanta::vst3
