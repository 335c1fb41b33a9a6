/*
 * Puts a plug-in's editor inside a plain X11 window and keeps the two in step. The constructor
 * creates the editor before the window, because the editor's size sets the window's, and then
 * joins them. `handleEvents` must be polled afterwards, since the editor's size requests and the
 * user's resizing both take effect there.
 */
#include "tools/claphost/editor_window.h"

#include <X11/Xlib.h>

namespace claphost {

EditorWindow::EditorWindow(Instance& instance)
    : instance_(instance), gui_(instance.extension<clap_plugin_gui>(id::gui)),
      display_(XOpenDisplay(nullptr)) {
    const clap_plugin* plugin = instance_.plugin();
    if (display_ == nullptr) {
        error_ = "the display cannot be opened";
        return;
    }
    if (gui_ == nullptr || !gui_->create(plugin, windowApiX11, false) ||
        !gui_->get_size(plugin, &size_.width, &size_.height)) {
        error_ = "the plug-in has no editor for X11";
        return;
    }
    createWindow();
    // Only stores the size, in an atomic because the call comes on the editor's thread;
    // `handleEvents` resizes the window later.
    instance_.host().onResizeRequest = [this](std::uint32_t width, std::uint32_t height) {
        requestedSize_ = {width, height};
        return true;
    };
    const clap_window parent = {windowApiX11, reinterpret_cast<void*>(window_)};
    if (!gui_->set_parent(plugin, &parent) || !gui_->show(plugin))
        error_ = "the editor did not open";
}

EditorWindow::~EditorWindow() {
    // `window_` is still 0 when construction stopped early. The editor goes before its parent
    // window does, and the callback is replaced because it holds `this`.
    if (window_ != 0) {
        gui_->hide(instance_.plugin());
        gui_->destroy(instance_.plugin());
        instance_.host().onResizeRequest = [](auto...) { return false; };
    }
    if (display_ != nullptr)
        XCloseDisplay(display_); // takes the window with it
}

void EditorWindow::createWindow() {
    window_ =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, size_.width, size_.height, 0, 0, 0);
    XStoreName(display_, window_, instance_.plugin()->desc->name);
    closeMessage_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display_, window_, &closeMessage_, 1);
    XSelectInput(display_, window_, StructureNotifyMask);
    XMapWindow(display_, window_);
    XSync(display_, False); // the editor looks for the window over a connection of its own
}

bool EditorWindow::handleEvents() {
    Size latest = size_;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == ConfigureNotify)
            latest = {std::uint32_t(event.xconfigure.width), std::uint32_t(event.xconfigure.height)};
        closed_ |= event.type == DestroyNotify ||
                   (event.type == ClientMessage && Atom(event.xclient.data.l[0]) == closeMessage_);
    }
    if (closed_)
        return false;

    // 0x0 means no request. If the editor asks for 800x600 at 400x300, only the window changes
    // here; `size_` stays 400x300, so the ConfigureNotify that follows differs from it and leads
    // to `followWindow`.
    if (const Size requested = requestedSize_.exchange({0, 0}); requested.width > 0 && requested.height > 0) {
        XResizeWindow(display_, window_, requested.width, requested.height);
        XFlush(display_);
    } else if (latest != size_) {
        followWindow(latest);
    }
    return true;
}

void EditorWindow::followWindow(Size size) {
    // Keeps the window's real size, before `adjust_size` changes the copy. ConfigureNotify also
    // reports moves, and a rounded size here would make those look like resizing.
    size_ = size;
    if (gui_->adjust_size(instance_.plugin(), &size.width, &size.height))
        gui_->set_size(instance_.plugin(), size.width, size.height);
}

} // namespace claphost
