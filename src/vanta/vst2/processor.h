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

    /// The audio thread. Calls the heap only for a reset. A call without frames does nothing.
    template <typename Sample>
    void process(const Sample* const* inputs, Sample* const* outputs, int frames, RenderMode mode);

private:
    template <typename Value>
    void change(Value Setup::* field, Value value);
    void processMessages();

    Client& client_;
    VSTHostFromClientPOV& host_;
    LockedQueue messages_;

    mutable UncheckedMutex requestedLock_; ///< Taken before the queue's.
    Setup requested_;

    // The audio thread's.
    AudioDriver driver_;
    LegalIO hostChannels_;
    std::int64_t frameCounter_ = 0; ///< The position, for a host that tells none.
};

} // namespace vanta::vst2
