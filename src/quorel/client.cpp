/*
 * Joins the plug-in to its host: it hands over the description, parameters, factory presets and
 * editor, and runs the audio. `reset` prepares the processors for a sample rate, `startHostBlock`
 * refreshes the stored parameter values, and `processAudio` uses those values for all of its
 * frames. Audio goes from the inputs into one stereo block, through the mixer in place, then
 * through the dither to the outputs, which the feedback for the editor is measured from.
 */
#include "quorel/client.h"

#include "quorel/factory_bank.h"
#include "quorel/gui/editor.h"
#include "quorel/model/parameters.h"
#include "vanta/client/fxb.h"

namespace quorel {
namespace {

constexpr vanta::PluginInfo pluginInfo = {
    .vendorName = "Corvex Zazira",
    .vendorUniqueID = {'C', 'r', 'v', 'x'},
    .vendorSupportEmail = QUOREL_SUPPORT_ADDRESS,
    .pluginName = "Quorel 2",
    .pluginHomepage = QUOREL_HOME_PAGE,
    .pluginUniqueID = pluginUniqueID,
    .publicVersion = {2, 0, 0},
    .hasGUI = true,
    .category = vanta::PluginCategory::imaging,
    .vstBundleIdentifier = QUOREL_IDENTIFIER_PREFIX ".vst.Quorel--",
    .auBundleIdentifier = QUOREL_IDENTIFIER_PREFIX ".audiounit.Quorel--",
    .aaxIdentifier = QUOREL_IDENTIFIER_PREFIX ".aax.Quorel--",
    .clapIdentifier = QUOREL_IDENTIFIER_PREFIX ".Quorel--",
    .clapPresetProviderIdentifier = QUOREL_IDENTIFIER_PREFIX ".Quorel--.factory",
};

/// The rates that the algorithms' buffers and filters are laid out for. Any other is treated as the nearest.
constexpr double lowestRate = 1000;
constexpr double highestRate = 3072000;

} // namespace

vanta::PluginInfo QuorelClient::buildPluginInfo() const {
    return pluginInfo;
}

vanta::Vec<vanta::Owned<vanta::Parameter>> QuorelClient::buildParameters() const {
    return makeParameters();
}

vanta::Vec<vanta::Preset> QuorelClient::buildPresets() const {
    vanta::LoadedPresets loaded = vanta::loadPresetsFromFXB(*this, factoryBank());
    vanta::require(!loaded.error, "the factory bank is damaged");
    // The presets are a member of a local, which a plain return would copy, hence the explicit
    // move.
    return std::move(loaded.presets);
}

vanta::Owned<vanta::IGraphics> QuorelClient::createGraphics() {
    return vanta::mallocNew<QuorelGUI>(*this);
}

void QuorelClient::reset(double sampleRate, int /*maxFrames*/, int numInputs, int /*numOutputs*/) {
    // Clamped before it is narrowed: 500 runs as 1000 and 4000000 as 3072000. Both limits are
    // whole numbers that a float holds exactly.
    const auto rate = float(std::clamp(sampleRate, lowestRate, highestRate));
    panMixer_.initialize(rate);
    dither_.initialize();
    feedback_.initialize(rate, numInputs);
}

// Reading every parameter costs more than asking whether any has changed, and most blocks change none.
void QuorelClient::startHostBlock() {
    // Taken before the parameters are read. A change that arrives during the reading then leaves
    // the stored count behind, and the next block reads again; a count taken afterwards could hide
    // it.
    const std::uint32_t changes = parameterChanges();
    if (paramsChanges_ == changes)
        return;
    params_ = readParameters();
    paramsChanges_ = changes;
}

PanMixerParams QuorelClient::readParameters() const {
    const auto plain = [this](ParameterIndex index) { return param(index).getPlain(); };
    // Degrees to a fraction of a quarter turn: 45 becomes 0.5 and -90 becomes -1.
    const auto position = [&](ParameterIndex index) { return plain(index) / 90; };
    // Percent to a fraction: 50 becomes 0.5.
    const auto amount = [&](ParameterIndex index) { return plain(index) * 0.01; };
    // Switching the plug-in off overrides the chosen mode with bypass. The Haas delay is scaled by
    // a thousandth, so 20 becomes 0.02, and the peak frequency by a thousand, so 2.5 becomes 2500.
    // Values without a factor go through in the parameter's own units.
    return {
        .mode = plain(paramEnabled) != 0 ? PanMode(int(plain(paramPanMode))) : PanMode::bypass,
        .pan = position(paramPan),
        .width = amount(paramWidth),
        .itd = amount(paramITD),
        .haasDelay = plain(paramHaasDelay) * 0.001,
        .haasHP = plain(paramHaasHP),
        .haasWet = amount(paramHaasWet),
        .bassITD = amount(paramBassITD),
        .bassPan = position(paramBassPan),
        .panLaw = PanLaw(int(plain(paramPanLaw))),
        .dualL = position(paramDualL),
        .dualR = position(paramDualR),
        .rotateL = plain(paramRotateL),
        .rotateR = plain(paramRotateR),
        .spectral = amount(paramSpectral),
        .ild = amount(paramILD),
        .mushiftHP = plain(paramMushiftHP),
        .mushiftWet = amount(paramMushiftWet),
        .chorusAmount = amount(paramChorusAmount),
        .chorusSpeed = plain(paramChorusSpeed),
        .chorusDepth = plain(paramChorusDepth),
        .peakHz = plain(paramPeakHz) * 1000,
        .peakGain = plain(paramPeakGain),
        .peakQ = plain(paramPeakQ),
    };
}

void QuorelClient::processAudio(std::span<const float* const> inputs, std::span<float* const> outputs,
                                int frames, const vanta::TimeInfo& /*timeInfo*/) {
    const auto count = std::size_t(frames);
    const float* const inputL = inputs.front();
    const float* const inputR = inputs.back(); // a mono input feeds both sides
    // The block has a fixed size, so `frames` must not exceed `processFrames`. The inputs are read
    // into it before any output is written, so a host may use the same buffers for both.
    std::array<Stereo, processFrames> storage;
    const std::span<Stereo> block(storage.data(), count);
    vanta::joinChannels(inputL, inputR, count, block.data(), true);

    // The mixer takes at most `maxBlockFrames` at a time, and the last piece may be shorter: were
    // the limit 32, 70 frames would go as 32, 32 and 6.
    for (std::size_t done = 0; done < count; done += maxBlockFrames)
        panMixer_.nextBuffer(block.subspan(done, std::min<std::size_t>(maxBlockFrames, count - done)),
                             params_);

    // Two output channels are needed even when the input is mono.
    const std::span<float> left(outputs[0], count), right(outputs[1], count);
    dither_.nextBuffer(block, left.data(), right.data());

    // Until there is an editor, no one sees the history.
    const bool withHistory = graphicsExist();
    for (std::size_t done = 0; done < count;) {
        // In one piece, but at the lowest rates, where frames fall due more often than once a call.
        const std::size_t piece = std::min(count - done, feedback_.longestBlock());
        // Each piece yields at most one frame of feedback, which is sent before the next piece is
        // measured.
        if (feedback_.nextBuffer(left.subspan(done, piece), right.subspan(done, piece), withHistory))
            sendFeedback();
        done += piece;
    }
}

// Without an editor to acquire, the frame is dropped and nothing is released.
void QuorelClient::sendFeedback() {
    vanta::IGraphics* const editor = tryAcquireGraphics();
    if (editor == nullptr)
        return;
    // An editor that is no `FeedbackReceiver` is passed over, but it has still been acquired, so
    // the release below must be reached either way.
    if (auto* const receiver = dynamic_cast<FeedbackReceiver*>(editor))
        receiver->offerFeedback(feedback_.frame());
    releaseGraphics();
}

} // namespace quorel
