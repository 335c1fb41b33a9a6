#include "tools/vst3host/host.h"

namespace vst3host {

Result Host::getName(String128 name) {
    constexpr std::size_t capacity = std::extent_v<String128>;
    if (const std::size_t length = name_.copy(name, capacity); length < capacity)
        name[length] = 0;
    return Result::ok;
}

Result Host::restartComponent(std::int32_t flags) {
    restarts.push_back(flags);
    onRestart();
    return Result::ok;
}

Result Host::resizeView(IPlugView* view, ViewRect* size) {
    return acceptsResize ? view->onSize(size) : Result::no;
}

Result Host::note(Edit edit) {
    edits.push_back(edit);
    return Result::ok;
}

} // namespace vst3host
