#pragma once

#include "vanta/client/editor_link.h"
#include "vanta/vst3/buses.h"
#include "vanta/vst3/host_command.h"
#include "vanta/vst3/main_thread_timer.h"
#include "vanta/vst3/processor.h"

namespace vanta::vst3 {

/// One plug-in instance: a `Client` as component, processor and edit controller in a single object.
/// client.cpp has the first two of these, controller.cpp the third.
class VST3Client final : public Counted<VST3Client, IAudioProcessor, IComponent, IEditController,
                                        IEditController2, IUnitInfo, IMidiMapping>,
                         MainThreadTimer::Listener {
public:
    explicit VST3Client(Owned<Client> client);

    FUnknown* unknown() { return as<IAudioProcessor>(); }
    Result queryInterface(const UID& wanted, void** out) override;

    // For the views.

    VST3HostCommand& hostCommand() { return hostCommand_; }
    EditorLink& editor() { return editor_; }
    void claimWindow(const IPlugView& view) { windowOwner_ = &view; }
    /// False when another view has claimed the window since.
    bool disclaimWindow(const IPlugView& view);

    // IComponent

    Result initialize(FUnknown* context) override;
    Result terminate() override;
    Result getControllerClassId(UID*) override { return Result::notImplemented; }
    Result setIoMode(std::int32_t) override { return Result::notImplemented; }
    std::int32_t getBusCount(MediaType type, BusDirection direction) override;
    Result getBusInfo(MediaType type, BusDirection direction, std::int32_t index, BusInfo& info) override;
    Result getRoutingInfo(RoutingInfo&, RoutingInfo&) override { return Result::notImplemented; }
    Result activateBus(MediaType type, BusDirection direction, std::int32_t index, Bool state) override;
    Result setActive(Bool) override { return Result::ok; }
    Result setState(IBStream* stream) override;
    Result getState(IBStream* stream) override;

    // IAudioProcessor

    Result setBusArrangements(const SpeakerArrangement* inputs, std::int32_t numInputs,
                              const SpeakerArrangement* outputs, std::int32_t numOutputs) override;
    Result getBusArrangement(BusDirection direction, std::int32_t index, SpeakerArrangement& out) override;
    Result canProcessSampleSize(SampleSize size) override { return okIf(size == SampleSize::float32); }
    std::uint32_t getLatencySamples() override;
    Result setupProcessing(ProcessSetup& setup) override;
    Result setProcessing(Bool state) override;
    Result process(ProcessData& data) override;
    std::uint32_t getTailSamples() override;

    // IEditController and IEditController2. The whole state travels through the component.

    Result setComponentState(IBStream*) override { return Result::notImplemented; }
    Result setStateController(IBStream*) override { return Result::notImplemented; }
    Result getStateController(IBStream*) override { return Result::notImplemented; }
    std::int32_t getParameterCount() override { return parameters_.count(); }
    Result getParameterInfo(std::int32_t position, ParameterInfo& info) override;
    Result getParamStringByValue(ParamID id, double normalized, String128 text) override;
    Result getParamValueByString(ParamID id, const char16_t* text, double& normalized) override;
    double normalizedParamToPlain(ParamID id, double value) override {
        return parameters_.toPlain(id, value);
    }
    double plainParamToNormalized(ParamID id, double plain) override {
        return parameters_.fromPlain(id, plain);
    }
    double getParamNormalized(ParamID id) override { return parameters_.get(id); }
    Result setParamNormalized(ParamID id, double value) override;
    Result setComponentHandler(IComponentHandler* handler) override;
    IPlugView* createView(const char* name) override;
    Result setKnobMode(KnobMode mode) override { return okIf(mode == KnobMode::linear); }
    Result openHelp(Bool) override { return Result::no; }
    Result openAboutBox(Bool) override { return Result::no; }

    // IUnitInfo: one unit, with the factory presets as its one program list.

    std::int32_t getUnitCount() override { return 1; }
    Result getUnitInfo(std::int32_t index, UnitInfo& info) override;
    std::int32_t getProgramListCount() override { return 1; }
    Result getProgramListInfo(std::int32_t index, ProgramListInfo& info) override;
    Result getProgramName(std::int32_t list, std::int32_t program, String128 name) override;
    Result getProgramInfo(std::int32_t, std::int32_t, const char*, String128) override {
        return Result::notImplemented;
    }
    Result hasProgramPitchNames(std::int32_t, std::int32_t) override { return Result::no; }
    Result getProgramPitchName(std::int32_t, std::int32_t, std::int16_t, String128) override {
        return Result::no;
    }
    std::int32_t getSelectedUnit() override { return UnitInfo::root; }
    Result selectUnit(std::int32_t unit) override { return okIf(unit == UnitInfo::root); }
    Result getUnitByBus(MediaType, BusDirection, std::int32_t, std::int32_t, std::int32_t& unit) override;
    Result setUnitProgramData(std::int32_t, std::int32_t, IBStream*) override {
        return Result::notImplemented;
    }

    // IMidiMapping

    Result getMidiControllerAssignment(std::int32_t bus, std::int16_t channel, std::int16_t controller,
                                       ParamID& id) override;

private:
    /// Runs the timer between `initialize` and `terminate`, while there is a component handler to tell.
    void followHost();
    /// Hosts hear of a program change only on their main thread, and never from inside the call that selected
    /// it: some hold a lock there that they take again to hear of its values. Without a timer, that is at the
    /// next call of theirs that stores or saves a value.
    void onMainThreadTick() override { tellOfProgramChange(); }
    void tellWithoutTimer();
    void tellOfProgramChange();

    VST3HostCommand hostCommand_; // outlives the client, whose editor calls it
    Owned<Client> client_;
    ParameterList parameters_;
    Buses buses_;
    Processor processor_;
    /// The rate at which the host was last told to ask for the latency.
    std::optional<double> announcedRate_;
    std::atomic<const IPlugView*> windowOwner_ = nullptr;
    EditorLink editor_;
    bool isInitialized_ = false;
    Owned<MainThreadTimer> timer_; ///< Main thread.
};

} // namespace vanta::vst3
