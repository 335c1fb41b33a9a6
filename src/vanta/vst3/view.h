#pragma once

#include "vanta/client/key.h"
#include "vanta/vst3/client.h"

namespace vanta::vst3 {

/// The host's handle on an instance's editor, which keeps the instance alive. A host may hold several, but
/// there is one window: it belongs to the view that was attached last.
class VantaView final : public Counted<VantaView, IPlugView> {
public:
    explicit VantaView(VST3Client& instance, const Platform& platform = thisPlatform);
    ~VantaView();

    Result queryInterface(const UID& wanted, void** out) override;
    Result isPlatformTypeSupported(const char* type) override;
    Result attached(void* parent, const char* type) override;
    Result removed() override;
    Result onWheel(float) override { return Result::no; }
    Result onKeyDown(char16_t, std::int16_t keyCode, std::int16_t) override {
        return forwardKey(true, keyCode);
    }
    Result onKeyUp(char16_t, std::int16_t keyCode, std::int16_t) override {
        return forwardKey(false, keyCode);
    }
    Result getSize(ViewRect* size) override;
    Result onSize(ViewRect* size) override;
    Result onFocus(Bool) override { return Result::ok; }
    Result setFrame(IPlugFrame* frame) override;
    Result canResize() override;
    Result checkSizeConstraint(ViewRect* size) override;

private:
    Result forwardKey(bool down, int keyCode);
    GUISize constrain(IGraphics& editor, GUISize proposed);
    DAW daw() { return instance_->hostCommand().getDAW(); }

    Ref<VST3Client> instance_;
    Platform platform_;
};

/// From the virtual key code of a host's key event.
Key convertKeyToVanta(int keyCode);

} // namespace vanta::vst3
