#pragma once

#include "vanta/client/host_command.h"

#include <array>
#include <cstdint>

namespace vanta {

/// The window system that an adapter asks the editor to use.
enum class GraphicsBackend : std::int32_t { automatic = 0, win32 = 1, cocoa = 2, x11 = 3 };

/// An editor size in pixels.
struct GUISize {
    int width = 0;
    int height = 0;

    bool operator==(const GUISize&) const = default;
};

/// The editor as the adapters see it.
class IGraphics {
public:
    virtual ~IGraphics() = default;

    /// Opens a window inside the host's window `parentInfo`. Returns its native handle, or null on failure.
    virtual void* openUI(void* parentInfo, void* controlInfo, IClient& client, GraphicsBackend backend) = 0;
    /// Closes the window, if one is open, and joins its threads. The editor object survives.
    virtual void closeUI() = 0;

    virtual GUISize getGUISize() = 0;
    /// The size that the editor is asking the host for; otherwise its current size.
    virtual GUISize getDesiredGUISize() = 0;
    virtual bool isResizeable() = 0;
    virtual bool isResizeableHorizontally() = 0;
    virtual bool isResizeableVertically() = 0;
    /// The largest valid size that fits in `size`.
    virtual GUISize getMaxSmallerValidSize(GUISize size) = 0;
    virtual GUISize getNearestValidSize(GUISize size) = 0;
    /// The host resizes the editor. It may do so from inside `IClient::requestResize`.
    virtual bool nativeWindowResize(GUISize size) = 0;
    virtual bool isAspectRatioPreserved() = 0;
    /// Width and height of that ratio.
    virtual std::array<int, 2> getPreservedAspectRatio() = 0;

    /// A key event that the host forwards; true when the editor used it.
    virtual bool hostKeyboardEvent(bool down, int key) = 0;
};

} // namespace vanta
