#include "vanta/vst3/main_thread_timer.h"

#include <windows.h>

namespace vanta::vst3 {
namespace {

/// A timer of the thread that creates it, which Windows runs from that thread's message loop. A window of
/// its own, which only takes messages, lets the timer carry a pointer back.
class WindowsTimer final : public MainThreadTimer {
public:
    WindowsTimer(HWND window, Listener& listener) : window_(window), listener_(listener) {}

    bool begin() {
        return SetTimer(window_, timerID(), UINT(intervalMilliseconds), &WindowsTimer::onTimer) != 0;
    }

    ~WindowsTimer() override {
        KillTimer(window_, timerID());
        DestroyWindow(window_);
    }

private:
    UINT_PTR timerID() const { return reinterpret_cast<UINT_PTR>(this); }

    static void CALLBACK onTimer(HWND, UINT, UINT_PTR timerID, DWORD) {
        reinterpret_cast<WindowsTimer*>(timerID)->listener_.onMainThreadTick();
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
