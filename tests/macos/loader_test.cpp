#include "macos/appkit.h"
#include "macos/audio_frameworks.h"
#include "macos/core_graphics.h"
#include "tests/macos/recording_listener.h"
#include "tests/macos/stand_in/frameworks.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using namespace vanta;

TEST(Loaders, OpenNoWindowUntilBothFrameworksHaveLoadedWhole) {
    stand_in::System& system = stand_in::system();
    testing_support::RecordingListener listener;
    const auto open = [&] {
        return createWindow(WindowUsage::host, nullptr, listener, GraphicsBackend::automatic, 40, 30);
    };
    // Here missing names a library or a function in one. A failure in the Cocoa part closes that
    // library again; one in the CoreGraphics part leaves Cocoa open, with its two strings.
    const struct {
        const char* missing;
        int openLibraries;
        const char* liveObjects;
    } failures[] = {
        {"Cocoa", 0, ""},
        {"objc_registerClassPair", 0, ""},
        {"objc_msgSend", 0, ""},
        {"NSApplicationLoad", 0, ""},
        {"CoreGraphics", 1, "NSString NSString"},
        {"CGDataProviderRelease", 1, "NSString NSString"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(system.missing = failure.missing);
        EXPECT_FALSE(open());
        EXPECT_EQ(system.openLibraries, failure.openLibraries);
        EXPECT_EQ(stand_in::liveObjects(), failure.liveObjects);
        EXPECT_EQ(listener.take(), "");
    }

    // A failed load must not be remembered: the same call now succeeds, and a second window adds
    // no further library.
    system.missing = "";
    EXPECT_TRUE(open());
    EXPECT_TRUE(open());
    EXPECT_EQ(system.openLibraries, 2);
    EXPECT_EQ(stand_in::liveObjects(), "NSString NSString");
}

TEST(Loaders, FindTheAudioFrameworksByTheirPaths) {
    EXPECT_TRUE(SharedLibBinding<macos::CoreFoundationLoader>::acquire());
    EXPECT_TRUE(SharedLibBinding<macos::CoreServicesLoader>::acquire());
    EXPECT_TRUE(SharedLibBinding<macos::AudioUnitLoader>::acquire());
    EXPECT_TRUE(SharedLibBinding<macos::AudioToolboxLoader>::acquire());
}

// The other tests rely on these going off.
TEST(StandIn, CatchesWhatWouldCrashOrLeakOnAMac) {
    using namespace macos;
    ASSERT_TRUE(acquireCocoaFunctions());
    id view = allocate("NSView");
    EXPECT_NE(stand_in::liveObjects().find("NSView"), std::string::npos);
    EXPECT_NONFATAL_FAILURE(send(view, sel::invalidate), "not recognised");
    EXPECT_NONFATAL_FAILURE(send(view, Selector<void()>{"undeclared"}), "no declared signature");
    EXPECT_NONFATAL_FAILURE(send(view, Selector<NSPoint()>{"frame"}), "wrong entry");
    // The literal 1 is an int, which encodes as i, while BOOL encodes as c.
    EXPECT_NONFATAL_FAILURE(stand_in::message(reinterpret_cast<stand_in::Object*>(view), "setWantsLayer:", 1),
                            "is v@:c, not v@:i");
    EXPECT_NONFATAL_FAILURE(send(view, sel::setFrameSize, {1, 1}), "no pool");
    send(view, sel::release); // For the autorelease that had no pool.
    send(view, sel::release);
    // Has to come last, as the view is dead by now.
    EXPECT_NONFATAL_FAILURE(send(view, sel::window), "freed");
}

} // namespace
