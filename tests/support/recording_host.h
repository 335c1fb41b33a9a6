#pragma once

#include "vanta/client/host_command.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

using namespace vanta;

/// A host that writes down what an editor tells it.
class RecordingHost final : public IHostCommand {
public:
    /// The calls since the last time, such as "begin 2, set 2, end 2" or "resize 930x600, resized". A run of
    /// sets of one parameter shows as one.
    std::string takeCalls();

    std::vector<float> automatedValues; ///< Of every set, in order.

    PluginFormat format = PluginFormat::clap;
    DAW daw = DAW::unknown;
    /// Gives the answer to a resize request, and may call back into the editor.
    std::function<bool(int width, int height)> onResizeRequest = [](int, int) { return true; };

    void beginParamEdit(int paramIndex) override;
    void paramAutomate(int paramIndex, float normalizedValue) override;
    void endParamEdit(int paramIndex) override;
    bool requestResize(int width, int height) override;
    bool notifyResized() override;
    DAW getDAW() override { return daw; }
    PluginFormat getPluginFormat() override { return format; }

private:
    std::vector<std::string> calls_;
};

} // namespace testing_support
