#include "tools/vst3host/host.h"

#include <chrono>
#include <windows.h>

namespace vst3host {

// Until a timer has run, or for a few seconds without one: a loaded machine may let a timer be late.
void Host::idle() {
    using namespace std::chrono;
    constexpr seconds longest{5};
    const auto end = steady_clock::now() + longest;
    for (bool timerRan = false; !timerRan && steady_clock::now() < end; Sleep(1)) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            timerRan |= message.message == WM_TIMER;
            DispatchMessageW(&message);
        }
    }
}

} // namespace vst3host
