/*
 * Feeds a host's block through the client: parameter changes are opened, MIDI goes in, audio is
 * rendered in steps, MIDI goes out and the changes are closed. Settings travel through setup_,
 * which a block compares with what the driver was last configured for. Set-up and blocks both only
 * try the driver's lock: a set-up that fails leaves its settings for a later block, and a block
 * that fails puts out silence.
 */
#include "vanta/vst3/processor.h"

#include "vanta/vst3/midi_events.h"

namespace vanta::vst3 {
namespace {

/// Automation is applied once per sub-block, so even a client without a limit of its own gets this one.
constexpr int longestSubBlock = 512;

template <class Sample>
HostChannels<Sample> firstBus(const AudioBusBuffers* buses, std::int32_t count) {
    if (buses == nullptr || count <= 0)
        return {};
    // A negative count from the host is taken as no channels.
    return {buses[0].channelBuffers32, std::max(buses[0].numChannels, 0)};
}

} // namespace

Processor::Processor(Client& client, ParameterList& parameters)
    : client_(client), parameters_(parameters), automation_(client, parameters), driver_(client) {
    client.limitSubBlocks(longestSubBlock);
}

void Processor::setUp(double sampleRate, int maxFrames) {
    const Setup setup = {float(sampleRate), maxFrames};
    // Stored before the lock is tried, so that a later block finds the settings even if the lock
    // is taken now.
    setup_ = setup;
    // The widest layout makes room for whichever the blocks turn out to have.
    if (const ScopedTryLock lock{driverLock_}; lock && configuredSetup_ != setup)
        configure(setup, {client_.maxInputs(), client_.maxOutputs()});
}

void Processor::process(const ProcessData& data) {
    const Block block = {firstBus<const float>(data.inputs, data.numInputs),
                         firstBus<float>(data.outputs, data.numOutputs), data.numSamples};
    automation_.begin(data.inputParameterChanges);
    if (const ScopedTryLock lock{driverLock_}; !lock) {
        silence(block.outputs, block.frames);
    } else if (isFlush(block)) {
        // No reset here: a request stays pending until a block that is rendered takes it.
        receiveMidi(data, parameters_, client_);
    } else {
        resetIfNeeded(block.layout());
        receiveMidi(data, parameters_, client_);
        updateTimeInfo(data.processContext);
        if (client_.info().sendsMIDI)
            client_.clearAccumulatedOutputMidiMessages();
        render(block);
        sendMidi(client_.accumulatedOutputMidi(), data.outputEvents);
    }
    automation_.finish();
}

/// Hosts deliver parameter changes while stopped in a block without frames, or without channels.
bool Processor::isFlush(const Block& block) const {
    return block.frames <= 0 || (block.layout() == LegalIO{} && !client_.isLegalIO({}));
}

void Processor::configure(Setup setup, LegalIO hostLayout) {
    configuredSetup_ = setup;
    configuredLayout_ = hostLayout;
    driver_.configure(setup.sampleRate, setup.maxFrames, hostLayout);
}

void Processor::resetIfNeeded(LegalIO hostLayout) {
    const Setup setup = setup_;
    // The exchange comes first so that it runs even when the settings changed too; further right
    // it could be skipped, and the next block would reset again.
    if (resetRequested_.exchange(false) || configuredSetup_ != setup || configuredLayout_ != hostLayout)
        configure(setup, hostLayout);
}

void Processor::updateTimeInfo(const ProcessContext* context) {
    if (context == nullptr)
        return;
    if ((context->state & ProcessContext::tempoValid) != 0)
        timeInfo_.tempo = context->tempo;
    timeInfo_.timeInSamples = context->projectTimeSamples;
    timeInfo_.hostIsPlaying = (context->state & ProcessContext::playing) != 0;
}

void Processor::render(Block block) {
    // With a step of 512, a block of 1200 frames runs as 512, 512 and 176; without automation it
    // is one call.
    const int step = automation_.isIdle() ? block.frames : client_.maxFramesPerParameterStep();
    for (int done = 0; done < block.frames;) {
        const int count = std::min(step, block.frames - done);
        automation_.advanceTo(done);
        block.inputs.firstFrame = block.outputs.firstFrame = done;
        driver_.process(block.inputs, block.outputs, count, timeInfo_,
                        parameters_.isBypassed() ? RenderMode::bypass : RenderMode::replace);
        // Moves the position on for the next step, and for the next block if that comes without a
        // context.
        timeInfo_.timeInSamples += count;
        done += count;
    }
}

} // namespace vanta::vst3
