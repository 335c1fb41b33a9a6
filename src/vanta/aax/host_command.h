#pragma once

#include "vanta/aax/host_wrappers.h"
#include "vanta/client/host_command.h"

namespace vanta::aax {

/// The editor's way to the host. Until there is an automation delegate or a view, its calls go nowhere.
class AAXHostCommand final : public IHostCommand {
public:
    explicit AAXHostCommand(const AAX_VAutomationDelegate& automation) : automation_(automation) {}

    /// Borrowed; changed only while the editor's window is closed.
    void setViewContainer(const AAX_VViewContainer* container) { viewContainer_ = container; }

    void beginParamEdit(int paramIndex) override;
    void paramAutomate(int paramIndex, float normalizedValue) override;
    void endParamEdit(int paramIndex) override;
    bool requestResize(int width, int height) override;
    bool notifyResized() override { return false; }
    DAW getDAW() override { return DAW::protools; }
    PluginFormat getPluginFormat() override { return PluginFormat::aax; }

private:
    const AAX_VAutomationDelegate& automation_;
    const AAX_VViewContainer* viewContainer_ = nullptr;
};

} // namespace vanta::aax
