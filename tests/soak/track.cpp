/*
 * Keeps one instance playing on a thread of its own while the main thread automates, restarts and
 * edits it. restart() and the destructor go through stop(), which joins the audio thread before
 * anything that thread owns is touched. Counters and the automation flag are atomic because both
 * threads use them; received_ and inGesture_ belong to whichever thread calls followGestures(),
 * and the join keeps these calls apart.
 */
#include "tests/soak/track.h"

#include "tests/support/heap_counter.h"
#include "tests/support/x11_desktop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soak {
namespace {

using namespace claphost;

constexpr double rates[] = {8000, 22050, 44100, 48000, 88200, 96000, 192000, 384000, 12345.678};
constexpr int blockSizes[] = {1, 17, 64, 128, 480, 512, 1024};
// 1e-38f is below the smallest normal float, so it makes the plug-in work with denormals; 30 is
// far above full scale.
constexpr float levels[] = {0, 1e-38f, 0.01f, 0.5f, 1, 30};

} // namespace

Track::Track(const Module& module, Tally& tally, Chance& chance) : tally_(tally), instance_(module) {
    // Reserved before the thread starts, because taking events there must not allocate.
    received_.reserve(EventList::reserved);
    restart(chance);
}

Track::~Track() {
    // Joins the thread and collects the last events, so the check that follows sees the final
    // counts. Any editor must be closed by now, or its gesture may still be open.
    stop();
    EXPECT_FALSE(isInGesture());
}

void Track::stop() {
    // Assigning an empty jthread requests a stop and joins. It has to come first; the flush then
    // brings out events that no further block would deliver.
    audioThread_ = {};
    instance_.deactivate();
    instance_.flush();
    followGestures();
}

void Track::restart(Chance& chance) {
    stop();
    const double rate = chance.among(rates);
    const int maxFrames = chance.among(blockSizes);
    numInputs_ = chance.between(1, 2);
    ASSERT_TRUE(instance_.setChannels(numInputs_, 2) && instance_.activate(rate, maxFrames));
    // The thread gets its own engine, seeded from this one, as an engine cannot be shared between
    // threads. Its four channels are allocated here, outside the part where heap calls are
    // counted.
    audioThread_ = std::jthread(std::bind_front(&Track::play, this), Chance{std::mt19937(chance.engine())},
                                Audio(4, std::vector<float>(std::size_t(maxFrames))));
}

void Track::automate(const clap_param_info& param, Chance& chance) {
    // One value in eight is exactly the minimum or the maximum. Called from both threads, so it
    // must not allocate.
    const double fraction = chance.oneIn(8) ? chance.between(0, 1) : chance.uniform(0, 1);
    const double value = std::lerp(param.min_value, param.max_value, fraction);
    instance_.setParam(param.id, (param.flags & paramIsStepped) != 0 ? std::round(value) : value);
}

void Track::holdAutomation(bool held) {
    // A block under way may have read the flag before it changed, hence the wait.
    automationHeld_ = held;
    if (held)
        waitForBlock();
}

void Track::waitForBlock() const {
    // The block now playing may have begun before the call, so its end proves nothing. From a
    // count of 10, 11 ends that block and 12 ends one that began afterwards.
    const long afterNext = blocks_ + 2;
    EXPECT_TRUE(testing_support::eventually([&] { return blocks_ >= afterNext; }, patienceSeconds))
        << "the audio thread is stuck";
}

void Track::play(const std::stop_token& stopped, Chance chance, Audio audio) {
    const int maxFrames = int(audio[0].size());
    const int heapCalls = testing_support::countHeapCalls([&] {
        // The count goes up after the block, its events and the sleep, so whoever waits for it
        // finds the gestures already followed.
        for (float level = 1; !stopped.stop_requested(); ++blocks_) {
            if (chance.oneIn(100))
                level = chance.among(levels);
            if (chance.oneIn(1000))
                instance_.plugin()->reset(instance_.plugin());
            if (!automationHeld_ && chance.oneIn(8)) {
                automate(chance.among(instance_.params()), chance);
                tally_.add(Seen::automation);
            }
            const int frames = chance.oneIn(4) ? chance.between(1, maxFrames) : maxFrames;
            playBlock(chance, audio, frames, level);
            followGestures();
            // Real time at 50 kHz, whatever the rate, but neither spinning nor keeping the main thread
            // waiting.
            std::this_thread::sleep_for(std::chrono::microseconds(std::clamp(frames * 20, 2000, 10000)));
        }
    });
    EXPECT_EQ(heapCalls, 0) << "on an audio thread";
}

void Track::playBlock(Chance& chance, Audio& audio, int frames, float level) {
    float* const channels[] = {audio[0].data(), audio[1].data(), audio[2].data(), audio[3].data()};
    const auto inputs = std::span(channels).first(std::size_t(numInputs_));
    // At offset 0 the outputs are the buffers that hold the input, at offset 2 they are the other
    // pair.
    const auto outputs = std::span(channels).subspan(chance.oneIn(2) ? 0 : 2, 2); // in place, or not
    for (float* const input : inputs)
        std::generate_n(input, frames,
                        [&] { return level * float(std::int32_t(chance.engine())) * 0x1p-31f; });

    ASSERT_NE(instance_.process(inputs, outputs, frames), ProcessStatus::error);
    for (const float* const output : outputs)
        ASSERT_TRUE(std::all_of(output, output + frames, [](float x) { return std::isfinite(x); }));
    tally_.add(Seen::block);
}

void Track::followGestures() {
    instance_.received().takeInto(received_);
    for (const EventList::Event& event : received_) {
        // A value is allowed only between the begin and the end of its parameter's gesture.
        // Parameter ids must be below 64, or the bitset throws.
        if (event.header.type == EventType::paramValue) {
            EXPECT_TRUE(inGesture_.test(event.value.param_id)) << "edit of " << event.value.param_id;
            continue;
        }
        const bool begins = event.header.type == EventType::paramGestureBegin;
        // A begin must find the bit clear and an end must find it set, so neither may come twice
        // in a row.
        EXPECT_NE(inGesture_.test(event.gesture.param_id), begins) << "gesture of " << event.gesture.param_id;
        inGesture_.set(event.gesture.param_id, begins);
        ++(begins ? gesturesBegun_ : gesturesEnded_);
        if (begins)
            tally_.add(Seen::gesture);
    }
}

} // namespace soak
