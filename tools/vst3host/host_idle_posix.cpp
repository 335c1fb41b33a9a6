#include "tools/vst3host/host.h"

namespace vst3host {

void Host::idle() {
    for (ITimerHandler* timer : std::vector(timers)) // a timer may end itself
        timer->onTimer();
}

} // namespace vst3host
