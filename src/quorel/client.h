#pragma once

#include "corvex/dsp/float_dither.h"
#include "quorel/algos/pan_mixer.h"
#include "quorel/feedback_collector.h"
#include "vanta/client/client.h"

#include <cstdint>
#include <optional>

namespace quorel {

/// The plug-in. Create it with `vanta::makeClient`.
class QuorelClient : public vanta::Client {
public:
    int latencySamples(double /*sampleRate*/) const override { return PanMixer::latency; }
    float tailSizeInSeconds() const override { return 4; }

protected:
    vanta::PluginInfo buildPluginInfo() const override;
    vanta::Vec<vanta::LegalIO> buildLegalIO() const override { return {{1, 2}, {2, 2}}; }
    vanta::Vec<vanta::Owned<vanta::Parameter>> buildParameters() const override;
    vanta::Vec<vanta::Preset> buildPresets() const override;
    int maxFramesInProcess() const override { return processFrames; }
    /// The mixer's blocks, at which the parameters reach it.
    int parameterStepFrames() const override { return maxBlockFrames; }
    /// An editor that is also a `FeedbackReceiver` gets the feedback frames.
    vanta::Owned<vanta::IGraphics> createGraphics() override;

    void reset(double sampleRate, int maxFrames, int numInputs, int numOutputs) override;
    void startHostBlock() override;
    void processAudio(std::span<const float* const> inputs, std::span<float* const> outputs, int frames,
                      const vanta::TimeInfo& timeInfo) override;

private:
    /// The frames that each call packs, dithers and meters together, while the mixer takes them a block at a
    /// time: the work around the mixer costs less a frame over several of its blocks.
    static constexpr int processFrames = 4 * maxBlockFrames;

    PanMixerParams readParameters() const;
    void sendFeedback();

    /// As of the start of the host block, for each of its sub-blocks.
    PanMixerParams params_;
    /// `parameterChanges` when `params_` were read, if they have been.
    std::optional<std::uint32_t> paramsChanges_;
    PanMixer panMixer_;
    corvex::StereoDither dither_;
    FeedbackCollector feedback_;
};

} // namespace quorel
