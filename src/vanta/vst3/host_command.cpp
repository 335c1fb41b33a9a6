/*
 * Keeps the host's application, component handler and current view frame, and passes the client's
 * edits, notices and resize requests on to them. Handler and frame can be replaced while another
 * thread uses them, so each call first takes them out under the lock and then calls the host with
 * the lock released. A host may thus call back into this object without a deadlock.
 */
#include "vanta/vst3/host_command.h"

#include "vanta/vst3/string128.h"

namespace vanta::vst3 {

void VST3HostCommand::setHostApplication(FUnknown* context) {
    application_ = query<IHostApplication>(context);
    String128 name = {};
    if (application_ && application_->getName(name) == Result::ok)
        daw_ = identifyDAW(readString128(name));
}

void VST3HostCommand::setComponentHandler(IComponentHandler* handler) {
    Ref<IComponentHandler> exchanged = share(handler); // the old one is released after the lock
    const ScopedLock lock(lock_);
    handler_.swap(exchanged);
}

void VST3HostCommand::setFrame(IPlugView& view, IPlugFrame* frame) {
    const ScopedLock lock(lock_);
    if (frame != nullptr)
        currentView_ = {&view, frame};
    else if (currentView_.view == &view)
        currentView_ = {};
}

void VST3HostCommand::notifyLatencyChanged() {
    if (const Ref<IComponentHandler> host = handler())
        host->restartComponent(latencyChanged);
}

void VST3HostCommand::notifyValuesChanged() {
    if (const Ref<IComponentHandler> host = handler())
        host->restartComponent(paramValuesChanged);
}

std::array<FUnknown*, 2> VST3HostCommand::hostObjects() {
    const ScopedLock lock(lock_);
    return {application_.get(), handler_.get()};
}

void VST3HostCommand::beginParamEdit(int paramIndex) {
    // The index serves as the ID unchanged, because `ParameterList` numbers the client's
    // parameters by their index.
    if (const Ref<IComponentHandler> host = handler())
        host->beginEdit(ParamID(paramIndex));
}

void VST3HostCommand::paramAutomate(int paramIndex, float normalizedValue) {
    if (const Ref<IComponentHandler> host = handler())
        host->performEdit(ParamID(paramIndex), normalizedValue);
}

void VST3HostCommand::endParamEdit(int paramIndex) {
    if (const Ref<IComponentHandler> host = handler())
        host->endEdit(ParamID(paramIndex));
}

bool VST3HostCommand::requestResize(int width, int height) {
    // A copy is used because the host may call `setFrame` from within `resizeView`, which would
    // take the same lock.
    const auto [view, frame] = currentView();
    ViewRect size = {0, 0, width, height};
    return frame != nullptr && frame->resizeView(view, &size) == Result::ok;
}

Ref<IComponentHandler> VST3HostCommand::handler() {
    const ScopedLock lock(lock_);
    // The reference must be added under the lock. Otherwise another thread could swap the handler
    // out and release it between the read and the `addRef`.
    return share(handler_.get());
}

VST3HostCommand::FramedView VST3HostCommand::currentView() {
    const ScopedLock lock(lock_);
    return currentView_;
}

} // namespace vanta::vst3
