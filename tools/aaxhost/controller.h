#pragma once

#include "tools/aaxhost/object.h"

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

/// The controller of one instance, which is also its transport and automation delegate. It has the first
/// version of each.
class Controller final : public HostObject {
public:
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

    Controller();

    Result GetSampleRate(float* rate) { return sampleRate > 0 ? keep(*rate, sampleRate) : notInitialized; }
    Result GetInputStemFormat(StemFormat* stem) { return keep(*stem, inputStem); }
    Result GetOutputStemFormat(StemFormat* stem) { return keep(*stem, outputStem); }
    Result SetSignalLatency(std::int32_t samples) { return append(latencies, samples); }

    Result GetCurrentTempo(double* beatsPerMinute) { return keep(*beatsPerMinute, tempo); }
    Result IsTransportPlaying(bool* isPlaying) { return keep(*isPlaying, playing); }
    Result GetCurrentNativeSampleLocation(std::int64_t* samples) { return keep(*samples, position); }

    Result RegisterParameter(ParamID id) {
        return registered.insert(id).second ? success : invalidParameterID;
    }
    Result UnregisterParameter(ParamID id) { return registered.erase(id) > 0 ? success : invalidParameterID; }
    Result PostTouchRequest(ParamID id) { return post({Kind::touch, id}); }
    Result PostSetValueRequest(ParamID id, double value) { return post({Kind::set, id, value}); }
    Result PostReleaseRequest(ParamID id) { return post({Kind::release, id}); }

private:
    static const Table<Controller, AAX_IACFController>& controllerTable();
    static const Table<Controller, AAX_IACFTransport>& transportTable();
    static const Table<Controller, AAX_IACFAutomationDelegate>& automationTable();
    Result post(const AutomationRequest& request) {
        return registered.contains(request.id) ? append(requests, request) : invalidParameterID;
    }

    Face<Controller> controller_;
    Face<Controller> transport_;
    Face<Controller> automation_;
};

/// A node that the host owns and the plug-in only borrows.
class MidiNode final : vanta::Pinned {
public:
    std::vector<MidiPacket> packets; ///< Those for the next block, or those that the plug-in has posted.

    MidiNode();

    /// As the plug-in gets it.
    Object* object() { return &face_; }

    MidiStream* GetNodeBuffer() { return &(stream_ = {std::uint32_t(packets.size()), packets.data()}); }
    Result PostMIDIPacket(MidiPacket* packet) { return append(packets, *packet); }

private:
    static const Table<MidiNode, AAX_IMIDINode>& table();

    MidiStream stream_ = {};
    Face<MidiNode> face_;
};

class ViewContainer final : public HostObject {
public:
    void* window;
    bool acceptsSizes = true;
    Point size = {};

    explicit ViewContainer(void* nativeWindow);

    void* GetPtr() { return window; }
    Result SetViewSize(Point& wanted) { return acceptsSizes ? keep(size, wanted) : unimplemented; }

private:
    static const Table<ViewContainer, AAX_IACFViewContainer>& table();

    Face<ViewContainer> face_;
};

} // namespace aaxhost
