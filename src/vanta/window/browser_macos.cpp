/*
 * Runs the program named by BROWSER, or else open, by way of a child process that is then reaped.
 */
#include "vanta/window/browser.h"
#include "vanta/window/launcher.h"

#include <crt_externs.h>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace vanta {

void browseNoGC(std::string_view link) {
    const char* const preferred = std::getenv("BROWSER");
    const std::string program = preferred && *preferred ? preferred : "open";
    // Copied before the fork, as the child of a multithreaded process must not allocate memory.
    const std::string argument(link);
    const Launcher launcher(program.c_str(), argument.c_str());
    char* const* const environment = *_NSGetEnviron(); // A bundle cannot link `environ`.
    const pid_t goBetween = fork();
    if (goBetween == 0)
        launcher.launchAndExit(environment);
    Launcher::reap(goBetween);
}

} // namespace vanta
