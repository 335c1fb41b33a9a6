#pragma once

#include "glyphterm/effects.h"
#include "glyphterm/screen.h"

#include <cstddef>

namespace glyphterm {

/// The user's image that a console renders into: red, green, blue and alpha bytes.
struct Output {
    void* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t pitch = 0; ///< Bytes from one row to the next.

    friend bool operator==(const Output&, const Output&) = default;
};

/// Turns a screen into pixels. It remembers the screen that it rendered last, and works only on what differs.
/// Nothing is allocated before the first render.
class Renderer {
public:
    const GT_Options& options() const { return options_; }
    void setOptions(const GT_Options& options);
    void setOutput(const Output& output);

    /// As of the last `getUpdateRect` or `render`.
    const Layout& layout() const { return layout_; }

    vanta::box2i getUpdateRect(const Screen& screen);
    void render(const Screen& screen);
    /// Frees the buffers, and forgets the output: the next render draws everything. The layout stays.
    void releaseBuffers();

private:
    /// What a render has to do again, in output pixels.
    struct Damage {
        vanta::box2i emission;
        vanta::box2i picture;
        vanta::box2i output;
    };

    void recomputeLayout(const Screen& screen);
    Damage invalidateChars(const Screen& screen);
    bool hasChanged(const Screen& screen, int column, int row) const;
    void drawChangedCells(const Screen& screen);
    void postToOut(vanta::box2i area) const;

    GT_Options options_;
    Output output_;
    Layout layout_;
    Screen shown_;
    bool allStale_ = true;    ///< Nothing of the last render can be kept.
    bool outputStale_ = true; ///< The output does not hold the last render.

    BackBuffer back_;
    Glow glow_;
    Effects effects_;
};

} // namespace glyphterm
