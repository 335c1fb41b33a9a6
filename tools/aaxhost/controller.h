#pragma once

#include "tools/aaxhost/host_object.h"

#include <set>

// The host's objects that a running instance talks to.
namespace aaxhost {

struct AutomationRequest {
    enum class Kind { touch, set, release };

    Kind kind;
    std::string id;
    double value = 0;

    bool operator==(const AutomationRequest&) const = default;
};

struct Controller final : HostObject<AAX_IACFController, AAX_IACFTransport, AAX_IACFAutomationDelegate> {
    using Kind = AutomationRequest::Kind;

    // What it answers.
    float sampleRate = 48000;
    StemFormat inputStem = noStem;
    StemFormat outputStem = noStem;
    double tempo = 90;
    bool playing = false;
    std::int64_t position = 0;

    // What it has been told.
    std::vector<std::int32_t> latencies;
    std::set<std::string> registered;
    std::vector<AutomationRequest> requests;

    Result GetSampleRate(float* rate) override {
        return sampleRate > 0 ? keep(*rate, sampleRate) : notInitialized;
    }
    Result GetInputStemFormat(StemFormat* stem) override { return keep(*stem, inputStem); }
    Result GetOutputStemFormat(StemFormat* stem) override { return keep(*stem, outputStem); }
    Result SetSignalLatency(std::int32_t samples) override { return append(latencies, samples); }

    Result GetCurrentTempo(double* beatsPerMinute) override { return keep(*beatsPerMinute, tempo); }
    Result IsTransportPlaying(bool* isPlaying) override { return keep(*isPlaying, playing); }
    Result GetCurrentNativeSampleLocation(std::int64_t* samples) override { return keep(*samples, position); }

    Result RegisterParameter(ParamID id) override {
        return registered.insert(id).second ? success : invalidParameterID;
    }
    Result UnregisterParameter(ParamID id) override {
        return registered.erase(id) > 0 ? success : invalidParameterID;
    }
    Result PostTouchRequest(ParamID id) override { return post({Kind::touch, id}); }
    Result PostSetValueRequest(ParamID id, double value) override { return post({Kind::set, id, value}); }
    Result PostReleaseRequest(ParamID id) override { return post({Kind::release, id}); }

    Result GetEffectID(AAX_IString*) override { return unimplemented; }
    Result GetSignalLatency(std::int32_t*) override { return unimplemented; }
    Result GetCycleCount(Property, std::int32_t*) override { return unimplemented; }
    Result GetTODLocation(std::int64_t*) override { return unimplemented; }
    Result SetCycleCount(Property*, std::int32_t*, std::int32_t) override { return unimplemented; }
    Result PostPacket(FieldIndex, const void*, std::uint32_t) override { return unimplemented; }
    Result GetCurrentMeter(std::int32_t*, std::int32_t*) override { return unimplemented; }
    Result GetCurrentTickPosition(std::int64_t*) override { return unimplemented; }
    Result GetCurrentLoopPosition(bool*, std::int64_t*, std::int64_t*) override { return unimplemented; }
    Result PostCurrentValue(ParamID, double) override { return unimplemented; }
    Result GetTouchState(ParamID, Boolean*) override { return unimplemented; }

private:
    Result post(const AutomationRequest& request) {
        return registered.contains(request.id) ? append(requests, request) : invalidParameterID;
    }
};

struct MidiNode final : AAX_IMIDINode {
    std::vector<MidiPacket> packets; ///< Those for the next block, or those that the plug-in has posted.

    void destructorSlot() override {
        vanta::require(false, "the plug-in has destroyed a node of the host's");
    }
    MidiStream* GetNodeBuffer() override {
        return &(stream_ = {std::uint32_t(packets.size()), packets.data()});
    }
    Result PostMIDIPacket(MidiPacket* packet) override { return append(packets, *packet); }

private:
    MidiStream stream_ = {};
};

struct ViewContainer final : HostObject<AAX_IACFViewContainer> {
    void* window;
    bool acceptsSizes = true;
    Point size = {};

    explicit ViewContainer(void* nativeWindow) : window(nativeWindow) {}

    void* GetPtr() override { return window; }
    Result SetViewSize(Point& wanted) override { return acceptsSizes ? keep(size, wanted) : unimplemented; }

    std::int32_t GetType() override { return 0; }
    Result GetModifiers(std::uint32_t*) override { return unimplemented; }
};

} // namespace aaxhost
