// The editor is always embedded in an X11 window of the host's. Its own window exists from `show` to `hide`.

#include "vanta/clap/extensions.h"

namespace vanta::clap {
namespace {

bool plugin_gui_is_api_supported(CLAPClient& /*self*/, const char* api, bool isFloating) {
    return !isFloating && textOf(api) == windowApiX11;
}

bool plugin_gui_get_preferred_api(CLAPClient& /*self*/, const char** api, bool* isFloating) {
    *api = windowApiX11;
    *isFloating = false;
    return true;
}

// Makes no window yet. It records the backend, which openWindow reads later.
bool plugin_gui_create(CLAPClient& self, const char* api, bool /*isFloating*/) {
    if (textOf(api) != windowApiX11)
        return false;
    self.editorSetup().graphicsBackend = GraphicsBackend::x11;
    return true;
}

// Leaves both outputs untouched when it refuses a size. A negative side would otherwise wrap: -1
// would reach the host as 4294967295.
bool storeSize(GUISize size, std::uint32_t* width, std::uint32_t* height) {
    if (size.width < 0 || size.height < 0)
        return false;
    *width = std::uint32_t(size.width);
    *height = std::uint32_t(size.height);
    return true;
}

bool plugin_gui_get_size(CLAPClient& self, std::uint32_t* width, std::uint32_t* height) {
    return self.editor().with(
        [=](IGraphics& editor) { return storeSize(editor.getGUISize(), width, height); });
}

bool plugin_gui_can_resize(CLAPClient& self) {
    return self.editor().with([](IGraphics& editor) { return editor.isResizeable(); });
}

bool plugin_gui_get_resize_hints(CLAPClient& self, clap_gui_resize_hints* hints) {
    return self.editor().with([hints](IGraphics& editor) {
        // The ratio goes out as two whole numbers, width first, beside the flag that says whether
        // it is to be kept.
        const auto [width, height] = editor.getPreservedAspectRatio();
        *hints = {editor.isResizeableHorizontally(), editor.isResizeableVertically(),
                  editor.isAspectRatioPreserved(), std::uint32_t(width), std::uint32_t(height)};
        return true;
    });
}

// The pointers carry the host's proposal in and the adjusted size out. Both sides are read before
// storeSize overwrites them, and both must fit an int because the editor's sizes are signed:
// 3000000000 is refused instead of turning negative.
bool plugin_gui_adjust_size(CLAPClient& self, std::uint32_t* width, std::uint32_t* height) {
    return fitsInt(*width) && fitsInt(*height) && self.editor().with([=](IGraphics& editor) {
        return storeSize(editor.getMaxSmallerValidSize({int(*width), int(*height)}), width, height);
    });
}

bool plugin_gui_set_size(CLAPClient& self, std::uint32_t width, std::uint32_t height) {
    return fitsInt(width) && fitsInt(height) && self.editor().with([=](IGraphics& editor) {
        return editor.nativeWindowResize({int(width), int(height)});
    });
}

// Relies on the backend stored by plugin_gui_create and the parent stored by
// plugin_gui_set_parent, so the host has to make those calls first.
bool openWindow(CLAPClient& self) {
    const EditorSetup& setup = self.editorSetup();
    return self.editor().open(setup.parentWindow, setup.graphicsBackend) != nullptr;
}

bool plugin_gui_set_parent(CLAPClient& self, const clap_window* window) {
    if (window == nullptr)
        return false;
    // Stored before the window is opened, since openWindow takes the parent from the setup. An
    // editor that is already open goes through openWindow again so that the new parent is passed
    // on.
    self.editorSetup().parentWindow = window->handle;
    // Should the opening fail, `show` tries again and reports it.
    if (self.editorSetup().openOnSetParent || self.editor().isOpen())
        openWindow(self);
    return true;
}

// An open editor counts as shown, which covers the case in which plugin_gui_set_parent has opened
// it already.
bool plugin_gui_show(CLAPClient& self) {
    return self.editor().isOpen() || openWindow(self);
}

void plugin_gui_destroy(CLAPClient& self) {
    self.editor().close();
}

// Closes the window just as plugin_gui_destroy does. The editor setup keeps the parent and the
// backend, so a later plugin_gui_show can open the window again without another
// plugin_gui_set_parent.
bool plugin_gui_hide(CLAPClient& self) {
    self.editor().close();
    return true;
}

} // namespace

// The entries written in place need nothing from the client. A transient window is refused because
// it concerns floating editors, and this one is embedded.
constinit const clap_plugin_gui guiExtension = {
    .is_api_supported = guarded<plugin_gui_is_api_supported>,
    .get_preferred_api = guarded<plugin_gui_get_preferred_api>,
    .create = guarded<plugin_gui_create>,
    .destroy = guarded<plugin_gui_destroy>,
    .set_scale = [](const clap_plugin*, double) { return true; },
    .get_size = guarded<plugin_gui_get_size>,
    .can_resize = guarded<plugin_gui_can_resize>,
    .get_resize_hints = guarded<plugin_gui_get_resize_hints>,
    .adjust_size = guarded<plugin_gui_adjust_size>,
    .set_size = guarded<plugin_gui_set_size>,
    .set_parent = guarded<plugin_gui_set_parent>,
    .set_transient = [](const clap_plugin*, const clap_window*) { return false; },
    .suggest_title = [](const clap_plugin*, const char*) {},
    .show = guarded<plugin_gui_show>,
    .hide = guarded<plugin_gui_hide>,
};

} // namespace vanta::clap
