#pragma once

#include "vanta/client/client.h"

namespace vanta {

/// The channels that a host passed, exactly as it passed them: the list or any pointer in it may be null, and
/// an input may share its memory with any output.
template <class Sample>
struct HostChannels {
    Sample* const* channels = nullptr;
    int count = 0;
    int firstFrame = 0; ///< For an adapter that processes a host's block in pieces.
    int stride = 1;     ///< Samples from one frame to the next; the channel count when they are interleaved.

    /// The sample of `channel` at `frame`, or null when the host has no such channel.
    Sample* at(int channel, int frame) const {
        if (channels == nullptr || channel >= count || channels[channel] == nullptr)
            return nullptr;
        return channels[channel] + (std::ptrdiff_t(firstFrame) + frame) * stride;
    }
};

/// For a block that cannot be rendered.
template <class Sample>
void silence(const HostChannels<Sample>& outputs, int frames) {
    for (int channel = 0; channel < outputs.count; ++channel) {
        for (int frame = 0; frame < frames; ++frame) {
            if (Sample* sample = outputs.at(channel, frame))
                *sample = 0;
        }
    }
}

enum class RenderMode {
    replace,
    accumulate, ///< Adds to what the host's outputs hold.
    /// Copies each input to the output of the same number, as late as the client reports its own output to
    /// be, so that the track does not move. The client still runs, and has nothing stale to play when the
    /// bypass ends.
    bypass,
};

/// Stands between a host's buffers and a client. Whatever the host passes, the client sees a legal layout, in
/// buffers that nothing else aliases, and never more frames than it was reset for.
///
/// Inputs that the host lacks read as silence; host outputs that the client lacks are silenced. Used by one
/// thread at a time. Only `configure` calls the heap, and only when the buffers have to grow.
class AudioDriver {
public:
    static constexpr double defaultSampleRate = 44100;
    static constexpr int defaultBlockFrames = 512;
    /// Longer blocks are processed in pieces, so that a huge announcement costs no memory.
    static constexpr int maxBlockFrames = 16384;

    explicit AudioDriver(Client& client) : client_(client) {}

    /// The rate that `configure` makes of a host's.
    static double usableRate(double sampleRate);

    /// Resets the client, with the legal layout nearest to the host's, and empties the bypass's delay. A rate
    /// that is not a positive number and a block size below 1 are replaced by the defaults.
    void configure(double sampleRate, int maxFrames, LegalIO hostLayout);
    /// Resets the client as it is configured; does nothing before the first `configure`.
    void reset();
    bool isConfigured() const { return blockFrames_ > 0; }
    double sampleRate() const { return sampleRate_; }
    LegalIO layout() const { return layout_; }

    /// Renders any number of frames of float or double samples. Before the first `configure` that is silence.
    template <class Sample>
    void process(const HostChannels<const Sample>& inputs, const HostChannels<Sample>& outputs, int frames,
                 TimeInfo timeInfo, RenderMode mode = RenderMode::replace);

private:
    template <class Sample>
    void readInputs(const HostChannels<const Sample>& host, int first, int frames);
    /// Passes the inputs just read through the bypass's delay, whose output then starts each line.
    void delayInputs(int frames);
    template <class Sample>
    static void writeOutputs(std::span<float* const> rendered, const HostChannels<Sample>& host, int first,
                             int frames, bool accumulate);

    Client& client_;
    double sampleRate_ = defaultSampleRate;
    int blockFrames_ = 0;
    LegalIO layout_;
    Vec<float> samples_;
    Vec<float*> inputs_;
    Vec<float*> outputs_;
    /// For each input, the last `latency_` frames that it read and room for a block after them.
    int latency_ = 0;
    Vec<float> delaySamples_;
    Vec<float*> delayed_;
};

} // namespace vanta
