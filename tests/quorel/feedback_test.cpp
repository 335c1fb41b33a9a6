#include "tests/quorel/track.h"
#include "tests/support/test_clients.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <utility>
#include <vector>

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

TEST_F(FeedbackTest, FramesComeAtTheirPeriodWhereItIsShorterThanAHostBlock) {
    takeFrames();
    client->resetFromHost(1000, 4096, 2, 2);
    // 42 samples a frame: one at once, then one every 42 samples of a single block of 210.
    EXPECT_EQ(countersAfter(210).size(), 6u);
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

// A collector that skips the history for a while, as the client does until there is an editor, counts its
// points all the same, and has it as the other does once it has taken a whole history again.
TEST(FeedbackCollector, TakesAHistoryPointWheneverTheCountOfSamplesReachesAStep) {
    // 2.296875 and 2.5 samples a point, less than one (several points on a sample), and a step of no short
    // binary form.
    for (const auto& [rate, skippedBlocks] :
         {std::pair(44100.0f, 0), std::pair(48000.0f, 0), std::pair(11025.0f, 0), std::pair(44100.7f, 0),
          std::pair(48000.0f, 250), std::pair(44100.7f, 250)}) {
        FeedbackCollector collector;
        collector.initialize(rate, 2);
        const double step = rate * (1.0 / 24) / FeedbackData::historyLength;
        double count = 0;
        std::vector<float> expected; // the frames that make points, counted one by one
        std::minstd_rand random;
        float frame = 0;
        for (int block = 0; block < 400; ++block) {
            std::vector<float> left(1 + random() % 32), right(left.size());
            for (std::size_t i = 0; i < left.size(); ++i, ++frame) {
                left[i] = frame;
                right[i] = -frame;
                for (count += 1; count >= step; count -= step)
                    expected.push_back(frame);
            }
            collector.nextBuffer(left, right, block >= skippedBlocks);
        }
        const FeedbackData& data = collector.frame();
        ASSERT_GE(expected.size(), std::size_t(FeedbackData::historyLength)) << rate;
        for (int point = 0; point < FeedbackData::historyLength; ++point) {
            const float wanted = expected[expected.size() - FeedbackData::historyLength + std::size_t(point)];
            const int place = (data.historyIndex + point) % FeedbackData::historyLength;
            ASSERT_EQ(data.historyL[place], wanted)
                << rate << " skipping " << skippedBlocks << " point " << point;
            ASSERT_EQ(data.historyR[place], -wanted)
                << rate << " skipping " << skippedBlocks << " point " << point;
        }
    }
}

} // namespace
} // namespace quorel
