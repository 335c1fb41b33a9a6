#pragma once

#include "vanta/client/audio_driver.h"
#include "vanta/vst2/host.h"
#include "vanta/vst2/locked_queue.h"

namespace vanta::vst2 {

/// The audio side of the adapter. A VST2 host may change the set-up at any time and from any thread, so a
/// change only queues a reset, which takes effect at the start of the next block.
class Processor {
public:
    Processor(Client& client, VSTHostFromClientPOV& host);

    // Any thread.

    void setSampleRate(float sampleRate);
    void setMaxFrames(int maxFrames);
    /// False, and nothing changes, for more channels than the plug-in has declared.
    bool setHostChannels(LegalIO channels);
    void pushResetMessage();
    void pushEvents(const VstEvents& list);
    /// At the rate that the host has asked for last.
    int latencySamples() const;
    /// Makes the room that the waiting reset needs. While a block is running, it leaves that to the next one.
    void resizeBuffers();

    /// The audio thread. Calls the heap only for a reset without room. A call without frames does nothing.
    template <class Sample>
    void process(const Sample* const* inputs, Sample* const* outputs, int frames, RenderMode mode);

private:
    template <class Value>
    void change(Value Setup::* field, Value value);
    void configure(const Setup& setup);
    void processMessages();
    TimeInfo updateTimeInfo(int frames);
    void sendMIDIToHost();

    Client& client_;
    VSTHostFromClientPOV& host_;
    LockedQueue messages_;

    mutable UncheckedMutex requestedLock_; ///< Taken before the queue's and the driver's.
    Setup requested_;
    /// The host passes the channels that were agreed last, whether or not their reset has come through.
    std::atomic<LegalIO> hostChannels_;

    /// Keeps `resizeBuffers` and the blocks apart; both only try it, so nobody ever waits. It guards the
    /// members below and the client's processing.
    UncheckedMutex driverLock_;
    AudioDriver driver_;
    std::optional<Setup> configured_;
    std::int64_t frameCounter_ = 0; ///< The position, for a host that tells none.
};

} // namespace vanta::vst2
