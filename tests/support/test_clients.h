#pragma once

#include "vanta/client/client.h"

#include <functional>
#include <string>
#include <vector>

// Small plug-ins for driving the client model and the format adapters. Create them with `makeClient`.
namespace testing_support {

/// A 1- or 2-in, 2-out effect that writes down how it is called. Its left output is the first input times
/// "Gain", its right output the last input times minus "Gain". Its presets are "Default", "Loud" (gain 2,
/// shape "µ-Saw") and "Off" (which stores only its first value).
class GainClient : public vanta::Client {
public:
    enum Param {
        enabled, ///< "Enabled", on; off, the gain is 0.
        shape,   ///< "Shape": "Sine", "Square" (the default) or "µ-Saw".
        gain,    ///< "Gain", linear from 0 to 2, at 1; two decimals.
        cutoff,  ///< "Cutoff", logarithmic from 20 to 20000 "Hz", at 1000; no decimals.
        steps,   ///< "Steps", an integer from -10 to 10 "°", at 0; not automatable.
        paramCount,
    };

    struct Reset {
        double sampleRate;
        int maxFrames;
        int numInputs;
        int numOutputs;

        bool operator==(const Reset&) const = default;
    };

    struct Call {
        int frames;
        vanta::TimeInfo time;
        double gain;
        int hostBlocks; ///< Started so far.
    };

    static constexpr int latency = 7;

    explicit GainClient(int subBlockFrames = 32);
    ~GainClient() override;

    /// The client made last, if it still lives: the way to one that an adapter has created.
    static GainClient* newest();

    std::vector<Reset> resets;
    std::vector<Call> calls; ///< Of `processAudio`; the first 4096 only, so that it never grows.
    float tailSeconds = 4;

    int latencySamples(double) const override { return latency; }
    float tailSizeInSeconds() const override { return tailSeconds; }

protected:
    vanta::PluginInfo buildPluginInfo() const override;
    vanta::Vec<vanta::LegalIO> buildLegalIO() const override { return {{1, 2}, {2, 2}}; }
    vanta::Vec<vanta::Owned<vanta::Parameter>> buildParameters() const override;
    vanta::Vec<vanta::Preset> buildPresets() const override;
    int maxFramesInProcess() const override { return subBlockFrames_; }
    vanta::Owned<vanta::IGraphics> createGraphics() override { return nullptr; }
    void reset(double sampleRate, int maxFrames, int numInputs, int numOutputs) override;
    void startHostBlock() override { ++hostBlocks_; }
    /// Ends the program when it gets more frames or other channels than it was reset for.
    void processAudio(std::span<const float* const> inputs, std::span<float* const> outputs, int frames,
                      const vanta::TimeInfo& timeInfo) override;

private:
    int subBlockFrames_;
    int hostBlocks_ = 0;
};

/// Also sends every MIDI message that it receives straight back, and keeps a text as its extra state.
class MidiClient : public GainClient {
public:
    using GainClient::GainClient;

    std::string note = "fresh"; ///< A state that starts with '!' is refused.

    void saveState(vanta::Vec<std::uint8_t>& out) const override { out.append(vanta::asBytes(note)); }
    bool loadState(vanta::Bytes state) override;

protected:
    vanta::PluginInfo buildPluginInfo() const override;
    void processAudio(std::span<const float* const> inputs, std::span<float* const> outputs, int frames,
                      const vanta::TimeInfo& timeInfo) override;
};

/// An instrument, with no input and a stereo output that stays at "Gain" and minus "Gain".
class SynthClient : public MidiClient {
public:
    using MidiClient::MidiClient;

protected:
    vanta::PluginInfo buildPluginInfo() const override;
    vanta::Vec<vanta::LegalIO> buildLegalIO() const override { return {{0, 2}}; }
};

/// An editor without a real window. It starts at 300 x 200; its valid sizes are 1 to 4 times that.
class FakeEditor : public vanta::IGraphics {
public:
    vanta::GUISize size = {300, 200};
    void* parent = nullptr; ///< Null while closed.
    vanta::IClient* client = nullptr;
    vanta::GraphicsBackend backend = vanta::GraphicsBackend::automatic;
    int openings = 0;
    bool canOpen = true;
    /// Runs where a real editor joins its threads.
    std::function<void()> whileClosing = [] {};
    std::vector<std::pair<bool, int>> keys;

    /// Ends the program when the window is still open, as does opening a second one.
    ~FakeEditor() override;

    void* openUI(void* parentInfo, void*, vanta::IClient& owner, vanta::GraphicsBackend wanted) override;
    void closeUI() override;
    vanta::GUISize getGUISize() override { return size; }
    vanta::GUISize getDesiredGUISize() override { return size; }
    bool isResizeable() override { return true; }
    bool isResizeableHorizontally() override { return true; }
    bool isResizeableVertically() override { return true; }
    vanta::GUISize getMaxSmallerValidSize(vanta::GUISize limit) override;
    vanta::GUISize getNearestValidSize(vanta::GUISize wanted) override;
    bool nativeWindowResize(vanta::GUISize wanted) override;
    bool isAspectRatioPreserved() override { return true; }
    std::array<int, 2> getPreservedAspectRatio() override { return {3, 2}; }
    bool hostKeyboardEvent(bool down, int key) override;
};

/// The gain effect with a `FakeEditor`.
class EditorClient : public GainClient {
public:
    using GainClient::GainClient;

    FakeEditor& editor() { return static_cast<FakeEditor&>(*ensureGraphics()); }

protected:
    vanta::PluginInfo buildPluginInfo() const override;
    vanta::Owned<vanta::IGraphics> createGraphics() override { return vanta::mallocNew<FakeEditor>(); }
};

} // namespace testing_support
