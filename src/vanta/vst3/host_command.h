#pragma once

#include "vanta/client/host_command.h"
#include "vanta/core/mutex.h"
#include "vanta/vst3/references.h"

namespace vanta::vst3 {

/// The host's objects that an instance has been given, and the calls into them. Any thread may use it.
/// What has no object to go to is dropped.
class VST3HostCommand final : public IHostCommand {
public:
    /// Holds the application behind `context`, in place of the last one, and recognises it by its name.
    /// Without one, the host stays what it was taken for.
    void setHostApplication(FUnknown* context);
    void setComponentHandler(IComponentHandler* handler);
    /// Resize requests go to `frame`, in the name of `view`; both are borrowed. A null frame withdraws the
    /// view's own, and leaves that of another view alone.
    void setFrame(IPlugView& view, IPlugFrame* frame);
    void notifyLatencyChanged();
    void notifyValuesChanged();
    /// Borrowed, for a call on the main thread.
    std::array<FUnknown*, 2> hostObjects();

    void beginParamEdit(int paramIndex) override;
    void paramAutomate(int paramIndex, float normalizedValue) override;
    void endParamEdit(int paramIndex) override;
    bool requestResize(int width, int height) override;
    bool notifyResized() override { return false; }
    DAW getDAW() override { return daw_; }
    PluginFormat getPluginFormat() override { return PluginFormat::vst3; }

private:
    struct FramedView {
        IPlugView* view = nullptr;
        IPlugFrame* frame = nullptr;
    };

    /// A reference of the caller's own, since the host may replace the handler from inside a call.
    Ref<IComponentHandler> handler();
    FramedView currentView();

    Ref<IHostApplication> application_;
    std::atomic<DAW> daw_ = DAW::unknown;

    UncheckedMutex lock_; ///< Guards the two below; only `addRef` is ever called under it.
    Ref<IComponentHandler> handler_;
    FramedView currentView_;
};

} // namespace vanta::vst3
