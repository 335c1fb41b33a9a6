/*
 * Implements small plug-ins whose behaviour a test can predict and whose calls it can inspect.
 * GainClient does the audio work and records it; the MIDI, synth and editor clients build on it by
 * adjusting its plug-in info and adding to what it does. A reset must come before any audio,
 * because processAudio checks its block against the latest recorded reset. FakeEditor stands in
 * for a window and enforces the order of opening, closing and destruction.
 */
#include "tests/support/test_clients.h"

#include <algorithm>

namespace testing_support {

using namespace vanta;

namespace {

constexpr std::size_t recordedCalls = 4096;
constexpr GUISize smallestEditor = {300, 200};
constexpr int largestScale = 4;

// Atomic, so that clients may be made, destroyed and looked up on different threads. It owns
// nothing.
std::atomic<GainClient*> newestClient = nullptr;

} // namespace

GainClient::GainClient(int subBlockFrames) : subBlockFrames_(subBlockFrames) {
    // Room is reserved up front so that recording a call in processAudio does not allocate.
    resets.reserve(recordedCalls);
    calls.reserve(recordedCalls);
    newestClient = this;
}

GainClient::~GainClient() {
    // Clears the pointer only if it still names this client. After making A and then B, destroying
    // A leaves B as the newest, while destroying B leaves null, not A. The exchange needs a
    // variable for the expected value, hence `self`.
    GainClient* self = this;
    newestClient.compare_exchange_strong(self, nullptr);
}

GainClient* GainClient::newest() {
    return newestClient;
}

PluginInfo GainClient::buildPluginInfo() const {
    return {
        .vendorName = "Test Vendor",
        .vendorUniqueID = {'T', 'v', 'n', 'd'},
        .vendorSupportEmail = "help@test.example",
        .pluginName = "Test Gain",
        .pluginHomepage = "https://test.example",
        .pluginUniqueID = {'T', 'g', 'a', 'n'},
        .publicVersion = {10, 2, 33},
        .category = PluginCategory::imaging,
        .vstBundleIdentifier = "example.test.vst.gain",
        .auBundleIdentifier = "example.test.audiounit.gain",
        .aaxIdentifier = "example.test.aax.gain",
        .clapIdentifier = "example.test.gain",
        .clapPresetProviderIdentifier = "example.test.gain.factory",
    };
}

Vec<Owned<Parameter>> GainClient::buildParameters() const {
    constexpr std::string_view shapes[] = {"Sine", "Square", "µ-Saw"};
    // The order must follow the Param enumeration, whose values index both the parameters and the
    // preset values.
    Vec<Owned<Parameter>> params;
    params.pushBack(mallocNew<BoolParameter>(enabled, "Enabled", true));
    params.pushBack(mallocNew<EnumParameter>(shape, "Shape", shapes, 1));
    params.pushBack(mallocNew<LinearFloatParameter>(gain, "Gain", "", 0, 2, 1, 2));
    params.pushBack(mallocNew<LogFloatParameter>(cutoff, "Cutoff", "Hz", 20, 20000, 1000, 0));
    params.pushBack(mallocNew<IntegerParameter>(steps, "Steps", "°", -10, 10, 0))->nonAutomatable();
    return params;
}

Vec<Preset> GainClient::buildPresets() const {
    Vec<Preset> presets;
    presets.pushBack(makeDefaultPreset());
    Preset& loud = presets.pushBack(makeDefaultPreset());
    loud.setName("Loud");
    // Preset values are normalized: 1 is the top of each range, the last shape and a gain of 2.
    loud.values[shape] = loud.values[gain] = 1;
    Preset& off = presets.pushBack(makeDefaultPreset());
    off.setName("Off");
    // Replaces the whole list by a single value, for `enabled`, to give a preset that is shorter
    // than the parameter list.
    off.values = {0.0f};
    return presets;
}

void GainClient::reset(double sampleRate, int maxFrames, int numInputs, int numOutputs) {
    require(isLegalIO({numInputs, numOutputs}), "reset with an illegal layout");
    resets.push_back({sampleRate, maxFrames, numInputs, numOutputs});
}

void GainClient::processAudio(std::span<const float* const> inputs, std::span<float* const> outputs,
                              int frames, const TimeInfo& timeInfo) {
    // The check for an earlier reset comes first, since back() on an empty vector is undefined.
    require(!resets.empty() && frames <= resets.back().maxFrames, "more frames than announced");
    require(int(inputs.size()) == resets.back().numInputs && int(outputs.size()) == resets.back().numOutputs,
            "other channels than announced");
    // Read once per call, so the gain is constant within a block and the recorded value is the one
    // applied.
    const double factor = param<BoolParameter>(enabled).value() ? param<FloatParameter>(gain).value() : 0;
    // Later calls are still processed, but not recorded.
    if (calls.size() < recordedCalls)
        calls.push_back({frames, timeInfo, factor, hostBlocks_});
    // One output after the other, so that buffers which alias give a wrong result.
    for (int i = 0; i < frames; ++i)
        outputs[0][i] = float(factor * (inputs.empty() ? 1 : inputs.front()[i]));
    // With one input, front and back are the same channel. With none, the input counts as 1, so a
    // gain of 1 gives outputs of 1 and -1.
    for (int i = 0; i < frames; ++i)
        outputs[1][i] = float(-factor * (inputs.empty() ? 1 : inputs.back()[i]));
}

bool MidiClient::loadState(Bytes state) {
    // A refused state leaves `note` as it was. An empty state is accepted and empties it.
    if (asText(state).starts_with('!'))
        return false;
    note = asText(state);
    return true;
}

PluginInfo MidiClient::buildPluginInfo() const {
    PluginInfo info = GainClient::buildPluginInfo();
    info.receivesMIDI = info.sendsMIDI = true;
    return info;
}

void MidiClient::processAudio(std::span<const float* const> inputs, std::span<float* const> outputs,
                              int frames, const TimeInfo& timeInfo) {
    GainClient::processAudio(inputs, outputs, frames, timeInfo);
    for (const MidiMessage& message : getNextMidiMessages()) {
        // A block of zero frames may still carry messages, at offset 0; the maximum with 1 allows
        // for that.
        require(message.offset >= 0 && message.offset < std::max(frames, 1), "a message outside the block");
        sendMIDIMessage(message);
    }
}

PluginInfo SynthClient::buildPluginInfo() const {
    // Starts from the MIDI client's info, so the synth also keeps its flags for receiving and
    // sending MIDI.
    PluginInfo info = MidiClient::buildPluginInfo();
    info.isSynth = true;
    info.category = PluginCategory::otherInstrument;
    return info;
}

FakeEditor::~FakeEditor() {
    require(parent == nullptr, "the editor is destroyed with its window open");
}

void* FakeEditor::openUI(void* parentInfo, void*, IClient& owner, GraphicsBackend wanted) {
    require(parent == nullptr, "a second window is opened");
    if (!canOpen || parentInfo == nullptr)
        return nullptr;
    parent = parentInfo;
    client = &owner;
    backend = wanted;
    ++openings;
    return this;
}

void FakeEditor::closeUI() {
    // The callback runs while `parent` and `client` are still set, and only if the editor was
    // open, so closing twice runs it once.
    if (parent != nullptr)
        whileClosing();
    parent = nullptr;
    client = nullptr;
}

GUISize FakeEditor::getMaxSmallerValidSize(GUISize limit) {
    // The tighter side decides: 1000 x 500 fits 3 times across but 2 times down, giving 600 x 400.
    // A limit below 300 x 200 still gives 300 x 200, which is then larger than the limit.
    const int fitting = std::min(limit.width / smallestEditor.width, limit.height / smallestEditor.height);
    const int scale = std::clamp(fitting, 1, largestScale);
    return {scale * smallestEditor.width, scale * smallestEditor.height};
}

GUISize FakeEditor::getNearestValidSize(GUISize wanted) {
    // Adding half a step turns rounding down into rounding to the nearest: 450 x 300 becomes 600 x
    // 400, while 449 x 300 stays at 300 x 200.
    return getMaxSmallerValidSize(
        {wanted.width + smallestEditor.width / 2, wanted.height + smallestEditor.height / 2});
}

bool FakeEditor::nativeWindowResize(GUISize wanted) {
    // While closed, the size does not change, and the answer is true only if it already matches.
    if (parent != nullptr)
        size = wanted;
    return size == wanted;
}

bool FakeEditor::hostKeyboardEvent(bool down, int key) {
    keys.emplace_back(down, key);
    return true;
}

PluginInfo EditorClient::buildPluginInfo() const {
    PluginInfo info = GainClient::buildPluginInfo();
    info.hasGUI = true;
    return info;
}

} // namespace testing_support
