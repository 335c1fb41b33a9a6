#pragma once

#include "vanta/core/pinned.h"

#include <csignal>
#include <sys/types.h>

namespace vanta {

/// Starts a program that is not the host's child, so that nobody has to wait for it and no zombie is left.
/// POSIX only.
///
/// The caller forks a go-between, which calls `launchAndExit`, and then calls `reap` on it. No signal reaches
/// the calling thread while this object lives, so the go-between never runs one of the host's handlers.
class Launcher : Pinned {
public:
    /// `program` is looked up on the PATH. Both texts outlive the launcher.
    Launcher(const char* program, const char* argument);
    ~Launcher();

    [[noreturn]] void launchAndExit(char* const* environment) const;
    /// Does nothing for the -1 of a failed fork.
    static void reap(pid_t goBetween);

private:
    const char* arguments_[3];
    sigset_t previousMask_{};
};

} // namespace vanta
