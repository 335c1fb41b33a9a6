#pragma once

#include "glyphterm/glow.h"
#include "glyphterm/video_effect.h"

namespace glyphterm {

/// The finished picture: the back buffer at the output's scale, with video effect, glow, vignette and tone
/// mapping.
class Effects {
public:
    /// The whole picture has to be made again afterwards.
    void reset(const Layout& layout, const GT_Options& options);

    void applyEffects(vanta::box2i area, const BackBuffer& back, const Glow& glow, const Palette& palette);

    const Color* row(int y) const { return &picture_[std::size_t(y) * size_.x]; }

private:
    /// Part of a row, on its way through the effects. Channels run from 0 to 255, and beyond with glow.
    struct Line {
        int left;
        int y;
        std::span<vanta::Float4> colors;
    };

    void readPlain(Line line, const BackBuffer& back, const Palette& palette);
    void addGlow(Line line, const Glow& glow) const;
    void applyVignette(Line line) const;
    void applyToneMap(Line line) const;
    void store(Line line);

    vanta::vec2i size_;
    GT_Options options_;
    VideoEffect video_;
    vanta::Vec<Shade> shades_;
    vanta::Vec<vanta::Float4> colors_;
    vanta::Vec<Color> picture_;
};

} // namespace glyphterm
