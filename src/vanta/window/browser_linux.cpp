#include "vanta/window/browser.h"
#include "vanta/window/launcher.h"

#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace vanta {

void browseNoGC(std::string_view link) {
    const std::string argument(link);
    const Launcher launcher("xdg-open", argument.c_str());
    // A plain fork would write-protect all of the host's memory, and stall its audio thread while doing so.
    // NOLINTNEXTLINE(bugprone-unsafe-functions)
    const pid_t goBetween = vfork();
    if (goBetween == 0) {
        // The browser may outlive the host, and must not keep its audio device open.
        syscall(SYS_close_range, STDERR_FILENO + 1, ~0U, 0);
        launcher.launchAndExit(environ);
    }
    Launcher::reap(goBetween);
}

} // namespace vanta
