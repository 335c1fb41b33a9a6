#pragma once

#include "glyphterm/palette.h"

#include <cstdint>

namespace glyphterm {

enum class BlendMode {
    sourceOver, ///< Blend the picture over the output image with its alpha.
    copy,
};

/// Left, centre or right; top, middle or bottom.
enum class Alignment { start, center, end };

/// How a console's cells become pixels.
struct GT_Options {
    BlendMode blendMode = BlendMode::sourceOver;
    Alignment halign = Alignment::center;
    Alignment valign = Alignment::center;
    bool incrementalOutput = false; ///< Write only the part of the output that changed.

    std::uint8_t outerColor = 0; ///< The palette entry that fills the margin around the grid.
    bool outerGlow = false;      ///< The margin emits glow too.
    double blinkPeriodMs = 1200;

    float glowAmount = 1;
    float glowScale = 1;         ///< A factor on the glow's radius.
    bool glowForeground = true;  ///< The foreground pixels of shiny cells emit.
    bool glowBackground = false; ///< Their background pixels emit.
    bool glowNoise = true;
    float glowNoiseAmount = 1;

    bool tonemap = false; ///< Spill channel values above 255 into all three colour channels.
    float tonemapRatio = 0.3f;

    bool crtEffect = false; ///< Coarse, noisy chroma and a red-green-blue stripe mask.

    bool vignette = false;
    float vignetteCenterX = 0.5f; ///< A fraction of the output's width.
    float vignetteCenterY = 0.5f; ///< A fraction of its height.
    float vignetteRadius = 1;     ///< A fraction of half its diagonal.
    float vignetteAmount = 0.3f;  ///< The blend at and beyond the radius.
    Color vignetteColor = {0, 0, 32, 255};

    friend constexpr bool operator==(const GT_Options&, const GT_Options&) = default;
};

} // namespace glyphterm
