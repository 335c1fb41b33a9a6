// The shipped module under everything that a host and a user can do to it at once. For a longer run:
//   QUOREL_SOAK_SECONDS=600 QUOREL_SOAK_SEED=7 scripts/with-display build/tsan/bin/soak_test

#include "tests/soak/studio.h"
#include "tests/support/heap_counter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace soak {
namespace {

using namespace std::chrono;
using testing_support::eventually;
using testing_support::liveHeapBytes;

/// What Xlib and the C library set up once and keep.
constexpr std::size_t systemHeapBytes = 64 * 1024;
/// A used editor's heap comes and goes with its script's garbage and with what its hidden widgets last drew.
constexpr double editorHeapSwing = 1.08;

int setting(const char* name, int otherwise) {
    const char* const text = std::getenv(name);
    return text != nullptr ? std::stoi(text) : otherwise;
}

std::ptrdiff_t countOwn(const std::string& things) {
    return std::distance(std::filesystem::directory_iterator("/proc/self/" + things), {});
}

bool isModuleMapped() {
    const std::string maps(std::istreambuf_iterator<char>(std::ifstream("/proc/self/maps").rdbuf()), {});
    return maps.find(std::filesystem::path(MODULE_CLAP_PATH).filename()) != std::string::npos;
}

void playUntil(Studio& studio, steady_clock::time_point end) {
    do
        studio.playRound();
    while (steady_clock::now() < end && !testing::Test::HasFailure());
}

/// Finds what grows inside an instance and is freed with it. The first tenth is the warm-up.
void playWatchingHeap(Studio& studio, seconds length) {
    const auto start = steady_clock::now();
    std::size_t warm = 0;
    for (int tenth = 1; tenth <= 10 && !testing::Test::HasFailure(); ++tenth) {
        playUntil(studio, start + length * tenth / 10);
        const std::size_t bytes = studio.heapAtRest();
        std::cout << "heap bytes with one used instance: " << bytes << std::endl;
        warm = tenth == 1 ? bytes : warm;
        EXPECT_LE(double(bytes), double(warm) * editorHeapSwing);
    }
}

void soak(const claphost::Module& module, seconds length, int seed) {
    Tally tally;
    Chance chance{std::mt19937(seed)};
    Studio studio(module, tally, chance);
    if (length >= 1min)
        playWatchingHeap(studio, length);
    else
        playUntil(studio, steady_clock::now() + length);
    // An attempt may miss, as when automation moves a control from under the pointer.
    for (int extra = 0; extra < 10 && !tally.isComplete() && !testing::Test::HasFailure(); ++extra)
        studio.playRound();
    EXPECT_TRUE(tally.isComplete());
    std::cout << tally.text();
}

TEST(Soak, TheModuleSurvivesABusyStudioAndLeavesNothingBehind) {
    setenv("PATH", "/dev/null", 1); // A click on the logo finds no browser.
    std::jthread([] {}).join();     // TSan starts a thread of its own along with the first.
    const std::ptrdiff_t threads = countOwn("task");
    const std::ptrdiff_t files = countOwn("fd");
    {
        const claphost::Module module(MODULE_CLAP_PATH);
        ASSERT_EQ(module.error(), "");
        ASSERT_TRUE(isModuleMapped());

        const std::size_t before = liveHeapBytes();
        soak(module, seconds(setting("QUOREL_SOAK_SECONDS", 3)), setting("QUOREL_SOAK_SEED", 1));
        const std::size_t after = liveHeapBytes();
        std::cout << "heap bytes without instances: " << before << " before, " << after << " after\n";
        EXPECT_LE(after, before + systemHeapBytes);
    }
    EXPECT_FALSE(isModuleMapped());
    EXPECT_EQ(countOwn("fd"), files);
    // The system lists a thread for a moment after it has been joined.
    EXPECT_TRUE(eventually([&] { return countOwn("task") <= threads; }));
}

} // namespace
} // namespace soak
