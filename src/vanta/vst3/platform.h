#pragma once

#include "vanta/client/graphics.h"

#include <string_view>

namespace vanta::vst3 {

/// All that differs between the VST3 modules of the three systems.
struct Platform {
    /// Whether identifiers have COM's byte order, and results COM's values.
    bool followsCOM;
    /// What hosts call the system's kind of parent window.
    std::string_view viewType;
    GraphicsBackend backend;
    /// Whether Reaper may resize the editor by its window's frame.
    bool reaperMayResize;
};

inline constexpr Platform windowsPlatform = {true, "HWND", GraphicsBackend::win32, true};
inline constexpr Platform macosPlatform = {false, "NSView", GraphicsBackend::cocoa, false};
/// Only built for tests.
inline constexpr Platform linuxPlatform = {false, "X11EmbedWindowID", GraphicsBackend::x11, true};

inline constexpr Platform thisPlatform = VST3_PLATFORM;

} // namespace vanta::vst3
