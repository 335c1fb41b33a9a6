#pragma once

#include "vanta/client/client.h"

namespace vanta {

/// An adapter's way to its client's editor: keeps the host's calls apart, and never lets two windows be open.
///
/// The editor's threads call the host, which may call straight back here. So the lock is never held while
/// those threads are started or joined. Declare the link after the client and the host command: it then
/// closes the window while both are still whole.
class EditorLink {
public:
    explicit EditorLink(Client& client) : client_(client) {}
    ~EditorLink() { close(); }

    /// Opens the window in `parent`, closing an open one first. Returns its native handle, or null on
    /// failure.
    void* open(void* parent, GraphicsBackend backend);
    void close();
    bool isOpen() const;

    /// Under the lock, gives the editor (created on first use) to `use` and returns its answer. False without
    /// an editor, and while the window is being closed.
    template <class Use>
    bool with(Use use) {
        const ScopedLock lock(guiLock_);
        IGraphics* editor = state_ != State::closing ? client_.ensureGraphics() : nullptr;
        return editor != nullptr && use(*editor);
    }

private:
    enum class State { closed, open, closing };

    bool changeState(State from, State to);

    Client& client_;
    State state_ = State::closed;
    mutable UncheckedMutex guiLock_;
};

} // namespace vanta
