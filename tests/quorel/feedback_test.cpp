#include "tests/quorel/track.h"
#include "tests/support/test_clients.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quorel {
namespace {

class ListeningEditor final : public testing_support::FakeEditor, public FeedbackReceiver {};

class WatchedClient final : public QuorelClient {
    vanta::Owned<vanta::IGraphics> createGraphics() override { return vanta::mallocNew<ListeningEditor>(); }
};

class FeedbackTest : public testing::Test {
protected:
    FeedbackTest() { selectMode(*client, PanMode::bypass); }

    /// Opens the editor if need be, and empties its queue.
    std::vector<FeedbackData> takeFrames() {
        auto& queue = static_cast<ListeningEditor*>(client->ensureGraphics())->feedbackQueue();
        std::vector<FeedbackData> frames(16);
        frames.resize(std::size_t(queue.readOldestDataAndDropSome(frames, 10)));
        return frames;
    }

    std::vector<std::int64_t> countersAfter(std::size_t frames) {
        Track(frames).process(*client);
        std::vector<std::int64_t> counters;
        for (const FeedbackData& frame : takeFrames())
            counters.push_back(frame.frameCounter);
        return counters;
    }

    vanta::Owned<WatchedClient> client = vanta::makeClient<WatchedClient>();
};

TEST_F(FeedbackTest, FramesAreCountedFromTheEditorsCreationAndComeEveryTwentyFourthOfASecond) {
    using Counters = std::vector<std::int64_t>;
    client->resetFromHost(44100, 44100, 2, 2);
    EXPECT_EQ(countersAfter(3 * 1838), Counters{}) << "there was no editor yet";
    EXPECT_EQ(countersAfter(1837), Counters{});
    EXPECT_EQ(countersAfter(1), Counters{0});

    client->resetFromHost(44100, 44100, 2, 2);
    EXPECT_EQ(countersAfter(1), Counters{1}) << "a reset sends one at once";
    EXPECT_EQ(countersAfter(10 * 1838), (Counters{4, 5, 6, 7, 8, 9, 10, 11})) << "the newest eight are kept";
}

TEST_F(FeedbackTest, AFrameHoldsTheLevelsAtItsBoundaryAndTheOutputLeadingUpToIt) {
    takeFrames();
    client->resetFromHost(48000, 2016, 2, 2);
    // The boundary is frame 1999, in the middle of a block; the meter last looked at frame 1984.
    Track track(2016, 0, -0.25f);
    std::iota(track.left.begin(), track.left.end(), 63.0f);
    track.process(*client);

    const std::vector<FeedbackData> frames = takeFrames();
    ASSERT_EQ(frames.size(), 2u);
    const FeedbackData& frame = frames[1];
    EXPECT_EQ(frame.sampleRate, 48000);
    EXPECT_EQ(frame.numInputs, 2);
    EXPECT_NEAR(frame.peak[0], 1984, 1e-3);
    EXPECT_NEAR(frame.peak[1], 0.25, 1e-6);
    EXPECT_NEAR(frame.level[1], 0.25 * (1 - std::exp(-(1984 - 48) / (0.4 * 48000))), 1e-5);

    // A point every 2.5 samples: 806 of them so far.
    ASSERT_EQ(frame.historyIndex, 6);
    for (int point = 30; point < 806; ++point) {
        ASSERT_NEAR(frame.historyL[point % 800], std::ceil(2.5 * (point + 1)) - 1, 1e-3);
        ASSERT_NEAR(frame.historyR[point % 800], -0.25, 1e-6);
    }
}

} // namespace
} // namespace quorel
