// The editor is always embedded in an X11 window of the host's. Its own window exists from `show` to `hide`.

#include "vanta/clap/extensions.h"

namespace vanta::clap {
namespace {

bool isApiSupported(CLAPClient& /*self*/, const char* api, bool isFloating) {
    return !isFloating && textOf(api) == windowApiX11;
}

bool getPreferredApi(CLAPClient& /*self*/, const char** api, bool* isFloating) {
    *api = windowApiX11;
    *isFloating = false;
    return true;
}

bool create(CLAPClient& self, const char* api, bool /*isFloating*/) {
    if (textOf(api) != windowApiX11)
        return false;
    self.editorSetup().graphicsBackend = GraphicsBackend::x11;
    return true;
}

bool storeSize(GUISize size, std::uint32_t* width, std::uint32_t* height) {
    if (size.width < 0 || size.height < 0)
        return false;
    *width = std::uint32_t(size.width);
    *height = std::uint32_t(size.height);
    return true;
}

bool getSize(CLAPClient& self, std::uint32_t* width, std::uint32_t* height) {
    return self.editor().with(
        [=](IGraphics& editor) { return storeSize(editor.getGUISize(), width, height); });
}

bool canResize(CLAPClient& self) {
    return self.editor().with([](IGraphics& editor) { return editor.isResizeable(); });
}

bool getResizeHints(CLAPClient& self, clap_gui_resize_hints* hints) {
    return self.editor().with([hints](IGraphics& editor) {
        const auto [width, height] = editor.getPreservedAspectRatio();
        *hints = {editor.isResizeableHorizontally(), editor.isResizeableVertically(),
                  editor.isAspectRatioPreserved(), std::uint32_t(width), std::uint32_t(height)};
        return true;
    });
}

bool adjustSize(CLAPClient& self, std::uint32_t* width, std::uint32_t* height) {
    return fitsInt(*width) && fitsInt(*height) && self.editor().with([=](IGraphics& editor) {
        return storeSize(editor.getMaxSmallerValidSize({int(*width), int(*height)}), width, height);
    });
}

bool setSize(CLAPClient& self, std::uint32_t width, std::uint32_t height) {
    return fitsInt(width) && fitsInt(height) && self.editor().with([=](IGraphics& editor) {
        return editor.nativeWindowResize({int(width), int(height)});
    });
}

bool openWindow(CLAPClient& self) {
    const EditorSetup& setup = self.editorSetup();
    return self.editor().open(setup.parentWindow, setup.graphicsBackend) != nullptr;
}

bool setParent(CLAPClient& self, const clap_window* window) {
    if (window == nullptr)
        return false;
    self.editorSetup().parentWindow = window->handle;
    // Should the opening fail, `show` tries again and reports it.
    if (self.editorSetup().openOnSetParent || self.editor().isOpen())
        openWindow(self);
    return true;
}

bool show(CLAPClient& self) {
    return self.editor().isOpen() || openWindow(self);
}

void destroy(CLAPClient& self) {
    self.editor().close();
}

bool hide(CLAPClient& self) {
    self.editor().close();
    return true;
}

} // namespace

constinit const clap_plugin_gui guiExtension = {
    .is_api_supported = guarded<isApiSupported>,
    .get_preferred_api = guarded<getPreferredApi>,
    .create = guarded<create>,
    .destroy = guarded<destroy>,
    .set_scale = [](const clap_plugin*, double) { return true; },
    .get_size = guarded<getSize>,
    .can_resize = guarded<canResize>,
    .get_resize_hints = guarded<getResizeHints>,
    .adjust_size = guarded<adjustSize>,
    .set_size = guarded<setSize>,
    .set_parent = guarded<setParent>,
    .set_transient = [](const clap_plugin*, const clap_window*) { return false; },
    .suggest_title = [](const clap_plugin*, const char*) {},
    .show = guarded<show>,
    .hide = guarded<hide>,
};

} // namespace vanta::clap
