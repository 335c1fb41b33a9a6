/*
 * Carries out the component and processor calls of the host, mostly by passing them on to the
 * buses, the processor and the client's preset bank. What it adds is order: the timer follows
 * initialization, program changes wait for a suitable moment to be told, and a latency notice goes
 * out only when the sample rate differs from the one last announced.
 */
#include "vanta/vst3/client.h"

#include "vanta/core/fp_guard.h"
#include "vanta/vst3/state.h"

namespace vanta::vst3 {

VST3Client::VST3Client(Owned<Client> client)
    : client_(std::move(client)), parameters_(*client_), buses_(*client_), processor_(*client_, parameters_),
      editor_(*client_) {
    client_->setHostCommand(&hostCommand_);
}

Result VST3Client::queryInterface(const UID& wanted, void** out) {
    // `IPluginBase` is a base of both the component and the edit controller, so the conversion has
    // to go through one of them to be unambiguous.
    IPluginBase* const pluginBase = as<IComponent>();
    return answerQuery(wanted, out,
                       {as<IAudioProcessor>(), as<IComponent>(), as<IEditController>(),
                        as<IEditController2>(), pluginBase, as<IUnitInfo>(), as<IMidiMapping>(), unknown()});
}

Result VST3Client::initialize(FUnknown* context) {
    hostCommand_.setHostApplication(context);
    buses_.build();
    announcedRate_.reset();
    isInitialized_ = true;
    followHost();
    return Result::ok;
}

Result VST3Client::terminate() {
    // The flag falls first, so that `followHost` only stops the timer and does not start another;
    // the host application is let go after that.
    isInitialized_ = false;
    followHost();
    hostCommand_.setHostApplication(nullptr);
    return Result::ok;
}

void VST3Client::followHost() {
    // The old timer always goes before a new one starts, so calling this again never leaves two
    // running.
    timer_.reset();
    const std::array<FUnknown*, 2> hostObjects = hostCommand_.hostObjects();
    if (isInitialized_ && hostObjects[1] != nullptr)
        timer_ = MainThreadTimer::start(hostObjects, *this);
}

void VST3Client::tellWithoutTimer() {
    if (!timer_)
        tellOfProgramChange();
}

void VST3Client::tellOfProgramChange() {
    if (parameters_.takeProgramChange())
        hostCommand_.notifyValuesChanged();
}

std::int32_t VST3Client::getBusCount(MediaType type, BusDirection direction) {
    return buses_.count(type, direction);
}

Result VST3Client::getBusInfo(MediaType type, BusDirection direction, std::int32_t index, BusInfo& info) {
    return buses_.getInfo(type, direction, index, info);
}

Result VST3Client::activateBus(MediaType type, BusDirection direction, std::int32_t index, Bool state) {
    return buses_.activate(type, direction, index, state != 0);
}

Result VST3Client::setBusArrangements(const SpeakerArrangement* inputs, std::int32_t numInputs,
                                      const SpeakerArrangement* outputs, std::int32_t numOutputs) {
    // A null pointer is fine for an empty list. Negative counts must stop here, since the cast to
    // `std::size_t` would turn -1 into a huge length.
    const auto isList = [](const void* first, int count) {
        return count == 0 || (count > 0 && first != nullptr);
    };
    if (!isList(inputs, numInputs) || !isList(outputs, numOutputs))
        return Result::invalidArgument;
    return buses_.setArrangements({inputs, std::size_t(numInputs)}, {outputs, std::size_t(numOutputs)});
}

Result VST3Client::getBusArrangement(BusDirection direction, std::int32_t index, SpeakerArrangement& out) {
    return buses_.getArrangement(direction, index, out);
}

Result VST3Client::setState(IBStream* stream) {
    if (stream == nullptr)
        return Result::invalidArgument;
    const std::optional<SavedState> state = readState(*stream);
    if (!state || !client_->presetBank().loadStateChunk(state->chunk))
        return Result::no;
    // Bypass is set only once the chunk has loaded, so a failed load leaves it as it was.
    parameters_.set(bypassID, state->bypassed ? 1 : 0);
    return Result::ok;
}

Result VST3Client::getState(IBStream* stream) {
    tellWithoutTimer();
    if (stream == nullptr)
        return Result::invalidArgument;
    SavedState state;
    state.bypassed = parameters_.isBypassed();
    client_->presetBank().writeStateChunk(state.chunk);
    return okIf(writeState(*stream, state));
}

std::uint32_t VST3Client::getLatencySamples() {
    const FPGuard guard;
    return std::uint32_t(client_->latencySamples(processor_.sampleRate()));
}

std::uint32_t VST3Client::getTailSamples() {
    constexpr std::uint32_t shortestTail = 2;
    // The added 0.5 makes the cast round to nearest: 0.25 s at 44100 Hz gives 11025.5, hence
    // 11025. The cap comes before the cast, because converting a double beyond the integer's range
    // is undefined. No tail gives 0.5, which is raised to 2.
    const double samples = double(processor_.sampleRate()) * client_->tailSizeInSeconds() + 0.5;
    return samples > shortestTail ? std::uint32_t(std::min<double>(samples, infiniteTail)) : shortestTail;
}

Result VST3Client::setupProcessing(ProcessSetup& setup) {
    const FPGuard guard;
    // The processor takes the new rate before the host is notified, so a latency query from inside
    // that call already uses it. The exchange stores the rate first too, so a nested setup at the
    // same rate notifies nobody and the recursion ends.
    processor_.setUp(setup.sampleRate, setup.maxSamplesPerBlock);
    // Last, and only for a new rate: a host may answer by setting up again from inside the call.
    if (std::exchange(announcedRate_, setup.sampleRate) != setup.sampleRate)
        hostCommand_.notifyLatencyChanged();
    return canProcessSampleSize(setup.symbolicSampleSize);
}

Result VST3Client::setProcessing(Bool state) {
    if (state != 0)
        processor_.requestReset();
    return Result::ok;
}

Result VST3Client::process(ProcessData& data) {
    const FPGuard guard;
    processor_.process(data);
    return Result::ok;
}

} // namespace vanta::vst3
