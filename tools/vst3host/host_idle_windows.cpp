#include "tools/vst3host/host.h"

#include "vanta/vst3/main_thread_timer.h"

#include <chrono>
#include <windows.h>

namespace vst3host {

void Host::idle() {
    using namespace std::chrono;
    const auto end = steady_clock::now() + 3 * milliseconds(MainThreadTimer::intervalMilliseconds);
    while (steady_clock::now() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        Sleep(1);
    }
}

} // namespace vst3host
