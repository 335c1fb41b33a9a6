#pragma once

#include "tests/soak/chance.h"
#include "tests/soak/tally.h"
#include "tools/claphost/instance.h"

#include <bitset>
#include <thread>

namespace soak {

/// Long enough for the largest frame under a sanitizer on a busy machine: only a deadlock reaches it.
constexpr int patienceSeconds = 120;

/// An instance that plays on an audio thread of its own, under random automation. That thread fails the test
/// on a heap call, on output that is not finite and on a gesture out of order.
class Track : vanta::Pinned {
public:
    Track(const claphost::Module& module, Tally& tally, Chance& chance);
    ~Track();

    claphost::Instance& instance() { return instance_; }

    /// Stops, and plays on at another rate, block size and number of inputs.
    void restart(Chance& chance);
    /// Sends a random value with the next block.
    void automate(const claphost::clap_param_info& param, Chance& chance);
    /// Once this returns with `held`, no more automation arrives.
    void holdAutomation(bool held);
    /// Until a whole block has passed, and with it all events that were waiting in either direction.
    void waitForBlock() const;

    int gesturesBegun() const { return gesturesBegun_; }
    bool isInGesture() const { return gesturesBegun_ != gesturesEnded_; }

private:
    void stop();
    void play(const std::stop_token& stopped, Chance chance, claphost::Audio audio);
    void playBlock(Chance& chance, claphost::Audio& audio, int frames, float level);
    void followGestures();

    Tally& tally_;
    claphost::Instance instance_;
    std::atomic<bool> automationHeld_ = false;
    std::atomic<long> blocks_ = 0;
    std::atomic<int> gesturesBegun_ = 0;
    std::atomic<int> gesturesEnded_ = 0;

    // The audio thread's, while there is one.
    int numInputs_ = 2;
    std::vector<claphost::EventList::Event> received_;
    std::bitset<64> inGesture_;

    std::jthread audioThread_;
};

} // namespace soak
