#pragma once

#include "vanta/client/audio_driver.h"
#include "vanta/vst3/automation.h"

#include <bit>

namespace vanta::vst3 {

/// Runs the host's blocks through the client. `process` belongs to the audio thread, the rest is for any
/// thread. `setUp` makes all the room that blocks need, unless one is running; then the next block does.
class Processor {
public:
    Processor(Client& client, ParameterList& parameters);

    void setUp(double sampleRate, int maxFrames);
    float sampleRate() const { return setup_.load().sampleRate; }
    /// The next block with frames starts from silence.
    void requestReset() { resetRequested_ = true; }

    void process(const ProcessData& data);

private:
    struct alignas(8) Setup {
        float sampleRate = AudioDriver::defaultSampleRate;
        int maxFrames = AudioDriver::defaultBlockFrames;

        /// By the bits, so that a rate of NaN does not look new in every block.
        bool operator==(Setup other) const {
            return std::bit_cast<std::uint64_t>(*this) == std::bit_cast<std::uint64_t>(other);
        }
    };

    struct Block {
        HostChannels<const float> inputs;
        HostChannels<float> outputs;
        int frames;

        LegalIO layout() const { return {inputs.count, outputs.count}; }
    };

    bool isFlush(const Block& block) const;
    void configure(Setup setup, LegalIO hostLayout);
    void resetIfNeeded(LegalIO hostLayout);
    void updateTimeInfo(const ProcessContext* context);
    void render(Block block);

    Client& client_;
    ParameterList& parameters_;
    Automation automation_;
    TimeInfo timeInfo_;
    std::atomic<Setup> setup_ = Setup();
    std::atomic<bool> resetRequested_ = false;

    /// Some hosts set up while a block is running, against the rules. This keeps the two apart; both only try
    /// it, so nobody ever waits. It guards the members below and the client's processing.
    UncheckedMutex driverLock_;
    AudioDriver driver_;
    std::optional<Setup> configuredSetup_;
    LegalIO configuredLayout_;
};

} // namespace vanta::vst3
