/*
 * Wraps the host's callbacks for the client and the adapter. findExtensions fetches the host's
 * tables once, and the notifications then go through the stored pointers, which stay null for what
 * the host lacks. Edits made in the editor take another path: they are queued as events, and the
 * host is asked for a flush to collect them.
 */
#include "vanta/clap/host.h"

#include "vanta/clap/callback.h"

namespace vanta::clap {

template <class Extension>
void CLAPHost::find(const Extension*& extension, const char* id) {
    // A pointer that is already set stays as it is, so repeated calls with different identifiers
    // try them in order of preference.
    if (extension == nullptr && host_.get_extension != nullptr)
        extension = static_cast<const Extension*>(host_.get_extension(&host_, id));
}

void CLAPHost::findExtensions() {
    find(hostGui_, id::gui);
    find(hostLatency_, id::latency);
    find(hostParams_, id::params);
    find(hostTail_, id::tail);
    // The final identifier comes before the draft, which is requested just when the first gave
    // null.
    find(hostPresetLoad_, id::presetLoad);
    find(hostPresetLoad_, id::presetLoadDraft);
}

void CLAPHost::beginParamEdit(int paramIndex) {
    if (!client_.isValidParamIndex(paramIndex))
        return;
    events_.enqueueParamBeginEdit(clap_id(paramIndex));
    // Must follow the enqueueing. If a block has just passed over the queue because this thread
    // held its lock, this request gets the event collected after all.
    notifyRequestFlush();
}

void CLAPHost::paramAutomate(int paramIndex, float /*normalizedValue*/) {
    if (!client_.isValidParamIndex(paramIndex))
        return;
    // The parameter must already hold its new value here, because the event is built from it.
    events_.enqueueParamChange(clap_id(paramIndex), values_.paramValueForHost(client_.param(paramIndex)));
    notifyRequestFlush();
}

void CLAPHost::endParamEdit(int paramIndex) {
    if (!client_.isValidParamIndex(paramIndex))
        return;
    events_.enqueueParamEndEdit(clap_id(paramIndex));
    notifyRequestFlush();
}

// Negative sides are refused before the cast, which would turn them into huge unsigned ones.
bool CLAPHost::requestResize(int width, int height) {
    return hostGui_ != nullptr && width >= 0 && height >= 0 &&
           hostGui_->request_resize(&host_, std::uint32_t(width), std::uint32_t(height));
}

DAW CLAPHost::getDAW() {
    return identifyDAW(textOf(host_.name));
}

void CLAPHost::notifyRequestFlush() const {
    if (hostParams_ != nullptr)
        hostParams_->request_flush(&host_);
}

void CLAPHost::notifyRequestParamRescan(std::uint32_t flags) const {
    if (hostParams_ != nullptr)
        hostParams_->rescan(&host_, flags);
}

// The result tells whether the host could be told, not how it reacted.
bool CLAPHost::notifyLatencyChanged() const {
    if (hostLatency_ != nullptr)
        hostLatency_->changed(&host_);
    return hostLatency_ != nullptr;
}

bool CLAPHost::notifyTailChanged() const {
    if (hostTail_ != nullptr)
        hostTail_->changed(&host_);
    return hostTail_ != nullptr;
}

void CLAPHost::notifyPresetLoaded(LocationKind kind, const char* location, const char* loadKey) const {
    if (hostPresetLoad_ != nullptr)
        hostPresetLoad_->loaded(&host_, kind, location, loadKey);
}

void CLAPHost::notifyPresetError(LocationKind kind, const char* location, const char* loadKey, int osError,
                                 const char* message) const {
    if (hostPresetLoad_ != nullptr)
        hostPresetLoad_->on_error(&host_, kind, location, loadKey, osError, message);
}

} // namespace vanta::clap
