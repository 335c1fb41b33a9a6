#include "tests/macos/stand_in/frameworks.h"
#include "vanta/core/thread.h"
#include "vanta/window/browser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// Kernels 12 and 19 expect a minor version four lower, 20 and 21 a major version nine lower.
// Release 23.1.0, one with two parts, a negative one and none at all expect 100.0.
TEST(MacOSVersion, FollowsFromTheKernelsRelease) {
    const struct {
        std::optional<std::string> release;
        int major, minor;
    } cases[] = {
        {"9.8.0", 10, 7},   {"12.0.0", 10, 8}, {"19.6.0", 10, 15}, {"20.6.0", 11, 0},      {"21.1.0", 12, 0},
        {"23.1.0", 100, 0}, {"20.6", 100, 0},  {"-1.0.0", 100, 0}, {std::nullopt, 100, 0},
    };
    for (const auto& c : cases) {
        stand_in::system().kernelRelease = c.release;
        const auto [major, minor, patch] = vanta::getMacOSVersion();
        EXPECT_EQ(std::tie(major, minor, patch), std::tuple(c.major, c.minor, 0))
            << c.release.value_or("none");
    }
}

TEST(MacOSBrowser, StartsTheChosenProgramWithoutWaitingOrLeavingAZombie) {
    // Each opener blocks on the pipe until the test reads it. The PATH holds no real one.
    const fs::path folder = fs::temp_directory_path() / ("macos-browser-" + std::to_string(getpid()));
    const fs::path pipe = folder / "arguments";
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const char* program : {"open", "chosen"}) {
        std::ofstream(folder / program) << "#!/bin/sh\necho \"" << program << " $# $1\" > " << pipe << '\n';
        fs::permissions(folder / program, fs::perms::owner_all);
    }
    // Copied before setenv replaces the value, so that it can be put back at the end.
    const std::string path = getenv("PATH");
    setenv("PATH", folder.c_str(), 1);

    const std::string link = "https://example.com/?a=$(id)&b='c d'";
    const std::pair<const char*, const char*> cases[] = {
        {"chosen", "chosen"}, {"absent", nullptr}, {"", "open"}, {nullptr, "open"}};
    for (const auto& [variable, started] : cases) {
        variable ? setenv("BROWSER", variable, 1) : unsetenv("BROWSER");
        vanta::browseNoGC(link);
        // A result of -1 means there is no child at all; a running one would give 0, and a zombie
        // its process number.
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left";
        if (started) {
            std::string line;
            std::getline(std::ifstream(pipe), line);
            // The count of 1 shows that the link arrived as a single argument, with its quotes,
            // space and $(id) unexpanded.
            EXPECT_EQ(line, started + (" 1 " + link));
        }
    }
    setenv("PATH", path.c_str(), 1);
    fs::remove_all(folder);
}

} // namespace
