/*
 * Blocks the calling thread's signals around a fork, spawns the program from the forked process,
 * and restores the mask in the destructor.
 */
#include "vanta/window/launcher.h"

#include <cerrno>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vanta {

Launcher::Launcher(const char* program, const char* argument) : arguments_{program, argument, nullptr} {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previousMask_);
}

Launcher::~Launcher() {
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

void Launcher::launchAndExit(char* const* environment) const {
    sigset_t none;
    // A spawned program inherits the signal mask, and would otherwise start with its signals
    // blocked.
    sigemptyset(&none);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t program = 0;
    // `_exit` skips the host's exit handlers and does not flush the stdio buffers that the fork
    // copied.
    _exit(posix_spawnp(&program, arguments_[0], nullptr, &attributes, const_cast<char* const*>(arguments_),
                       environment));
}

void Launcher::reap(pid_t goBetween) {
    while (goBetween > 0 && waitpid(goBetween, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace vanta
