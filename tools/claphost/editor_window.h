#pragma once

#include "tools/claphost/instance.h"

struct _XDisplay; // Xlib's header is kept out: its macros break the test framework's.

namespace claphost {

/// A top-level X11 window with an instance's editor embedded in it. Main thread only.
class EditorWindow : vanta::Pinned {
public:
    /// Shows the editor. Check `error` afterwards.
    explicit EditorWindow(Instance& instance);
    ~EditorWindow();

    /// Why no editor is shown; empty when it is.
    const std::string& error() const { return error_; }
    /// The X11 identifier of the editor's parent.
    unsigned long window() const { return window_; }

    /// Passes size changes on, both ways, without waiting. False once the user has closed the window.
    bool handleEvents();

private:
    struct Size {
        std::uint32_t width = 0;
        std::uint32_t height = 0;

        bool operator==(const Size&) const = default;
    };

    void createWindow();
    void followWindow(Size size);

    Instance& instance_;
    const clap_plugin_gui* gui_;
    _XDisplay* display_;
    unsigned long window_ = 0;
    unsigned long closeMessage_ = 0;
    bool closed_ = false;
    Size size_;
    std::atomic<Size> requestedSize_ = Size{0, 0};
    std::string error_;
};

} // namespace claphost
