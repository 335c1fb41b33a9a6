#include "vanta/client/editor_link.h"

namespace vanta {

void* EditorLink::open(void* parent, GraphicsBackend backend) {
    close();
    if (!with([this](IGraphics&) { return changeState(State::closed, State::open); }))
        return nullptr;
    void* window = client_.graphics()->openUI(parent, nullptr, client_, backend);
    if (window == nullptr)
        changeState(State::open, State::closed);
    return window;
}

void EditorLink::close() {
    // Also when closed: a window that the host closed from one of its own threads has yet to join them.
    if (!changeState(State::open, State::closing) && !changeState(State::closed, State::closing))
        return;
    if (IGraphics* editor = client_.graphics())
        editor->closeUI();
    changeState(State::closing, State::closed);
}

bool EditorLink::isOpen() const {
    const ScopedLock lock(guiLock_);
    return state_ == State::open;
}

bool EditorLink::changeState(State from, State to) {
    const ScopedLock lock(guiLock_);
    if (state_ != from)
        return false;
    state_ = to;
    return true;
}

} // namespace vanta
