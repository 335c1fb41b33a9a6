/*
 * Copies a host's block, piece by piece, into buffers of its own, has the client render from them,
 * and writes the result back in the host's sample type and stride. `configure` must come first: it
 * fixes the rate, piece size, layout and latency, then ends in `reset`. The bypass delay is fed in
 * every mode, so its lines already hold recent input when a bypass begins.
 */
#include "vanta/client/audio_driver.h"

#include <algorithm>
#include <cmath>

namespace vanta {
namespace {

// A `fromStride` of 0 repeats one sample, which is how `silence` fills a channel. With a stride of
// 2, frame 3 is at index 6.
template <class From, class To>
void copySamples(const From* from, int fromStride, To* to, int toStride, int frames) {
    if (fromStride == 1 && toStride == 1) {
        std::copy_n(from, frames, to);
        return;
    }
    for (std::ptrdiff_t i = 0; i < frames; ++i)
        to[i * toStride] = To(from[i * fromStride]);
}

template <class Sample>
void addSamples(const float* from, Sample* to, int toStride, int frames) {
    for (std::ptrdiff_t i = 0; i < frames; ++i)
        to[i * toStride] += from[i];
}

template <class Sample>
void silence(Sample* to, int toStride, int frames) {
    constexpr float zero = 0;
    copySamples(&zero, 0, to, toStride, frames);
}

} // namespace

double AudioDriver::usableRate(double sampleRate) {
    return std::isfinite(sampleRate) && sampleRate > 0 ? sampleRate : defaultSampleRate;
}

void AudioDriver::configure(double sampleRate, int maxFrames, LegalIO hostLayout) {
    sampleRate_ = usableRate(sampleRate);
    blockFrames_ = maxFrames >= 1 ? std::min(maxFrames, maxBlockFrames) : defaultBlockFrames;
    layout_ = client_.nearestLegalIO(hostLayout);

    inputs_.resize(std::size_t(layout_.numInputChannels));
    outputs_.resize(std::size_t(layout_.numOutputChannels));
    // One allocation holds the inputs and then the outputs: with 2 of each and 512 frames, the
    // channels start at 0, 512, 1024 and 1536. The pointers are set afterwards because the resize
    // may move the samples.
    samples_.resize((inputs_.size() + outputs_.size()) * std::size_t(blockFrames_));
    float* next = samples_.data();
    for (Vec<float*>* channels : {&inputs_, &outputs_}) {
        for (float*& channel : *channels) {
            channel = next;
            next += blockFrames_;
        }
    }

    latency_ = std::max(client_.latencySamples(sampleRate_), 0);
    // A latency of 64 with pieces of 512 needs 576 frames per input: the 64 kept from before, then
    // the new piece.
    const std::size_t lineLength = std::size_t(latency_) + std::size_t(blockFrames_);
    delayed_.resize(inputs_.size());
    delaySamples_.resize(delayed_.size() * lineLength);
    for (std::size_t channel = 0; channel < delayed_.size(); ++channel)
        delayed_[channel] = delaySamples_.data() + channel * lineLength;
    reset();
}

void AudioDriver::reset() {
    if (!isConfigured())
        return;
    std::ranges::fill(delaySamples_, 0.0f);
    client_.resetFromHost(sampleRate_, blockFrames_, layout_.numInputChannels, layout_.numOutputChannels);
}

template <class Sample>
void AudioDriver::process(const HostChannels<const Sample>& inputs, const HostChannels<Sample>& outputs,
                          int frames, TimeInfo timeInfo, RenderMode mode) {
    const bool accumulate = mode == RenderMode::accumulate;
    // With no rendered channels, `writeOutputs` silences the host's outputs, or leaves them
    // untouched when accumulating.
    if (!isConfigured()) {
        writeOutputs({}, outputs, 0, std::max(frames, 0), accumulate);
        return;
    }
    for (int done = 0; done < frames;) {
        // With pieces of 512, 1200 frames are done as 512, 512 and 176. Each piece's inputs are
        // copied before its outputs are written, as the two may share memory.
        const int count = std::min(blockFrames_, frames - done);
        readInputs(inputs, done, count);
        delayInputs(count);
        client_.processAudioFromHost({inputs_.data(), inputs_.size()}, outputs_, count, timeInfo);
        writeOutputs(mode == RenderMode::bypass ? delayed_ : outputs_, outputs, done, count, accumulate);
        // Only now, since the delayed samples were read from the start of each line.
        for (float* line : delayed_)
            std::copy_n(line + count, latency_, line);
        done += count;
        timeInfo.timeInSamples += count;
    }
}

template <class Sample>
void AudioDriver::readInputs(const HostChannels<const Sample>& host, int first, int frames) {
    for (std::size_t channel = 0; channel < inputs_.size(); ++channel) {
        if (const Sample* from = host.at(int(channel), first))
            copySamples(from, host.stride, inputs_[channel], 1, frames);
        else
            std::fill_n(inputs_[channel], frames, 0.0f);
    }
}

// New input lands `latency_` frames into the line, so the frames at its start are that much older.
// `process` must shift the line afterwards, or the next piece would play old frames again: with a
// latency of 64 and 100 frames done, frames 100 to 163 move to 0 to 63.
void AudioDriver::delayInputs(int frames) {
    for (std::size_t channel = 0; channel < delayed_.size(); ++channel)
        std::copy_n(inputs_[channel], frames, delayed_[channel] + latency_);
}

template <class Sample>
void AudioDriver::writeOutputs(std::span<float* const> rendered, const HostChannels<Sample>& host, int first,
                               int frames, bool accumulate) {
    for (int channel = 0; channel < host.count; ++channel) {
        Sample* to = host.at(channel, first);
        if (to == nullptr)
            continue;
        const float* from = std::size_t(channel) < rendered.size() ? rendered[std::size_t(channel)] : nullptr;
        if (from != nullptr && accumulate)
            addSamples(from, to, host.stride, frames);
        else if (from != nullptr)
            copySamples(from, 1, to, host.stride, frames);
        else if (!accumulate)
            silence(to, host.stride, frames);
    }
}

template void AudioDriver::process(const HostChannels<const float>&, const HostChannels<float>&, int,
                                   TimeInfo, RenderMode);
template void AudioDriver::process(const HostChannels<const double>&, const HostChannels<double>&, int,
                                   TimeInfo, RenderMode);

} // namespace vanta
