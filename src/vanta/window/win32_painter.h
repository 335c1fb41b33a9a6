#pragma once

#include "vanta/core/pinned.h"
#include "vanta/core/vec.h"
#include "vanta/graphics/image_ref.h"

#include <span>
#include <windows.h>

namespace vanta {

/// Answers WM_PAINT by sending the invalid rectangles of a window, and only those, from a buffer to the
/// screen. Its scratch memory lasts from one paint to the next.
class Win32Painter : Pinned {
public:
    Win32Painter();
    ~Win32Painter();

    /// `buffer` holds blue, green, red, alpha.
    void paint(HWND window, ImageRef<const RGBA> buffer);

private:
    /// Valid until the next call; empty when the region cannot be read.
    std::span<const RECT> rectanglesOf(HRGN region);

    const HRGN updateRegion_;
    const HRGN clipRegion_;
    /// In FL Studio's bridge process it is the clip region that says what has to be painted.
    const bool isInHostBridge_;
    Vec<RECT> regionData_;
};

} // namespace vanta
