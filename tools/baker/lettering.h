#pragma once

#include "tools/baker/shape.h"

#include <cstdint>
#include <stb_truetype.h>
#include <string_view>

namespace baker {

enum class Anchor { left, center };

struct TextStyle {
    float size;         ///< Of the em square.
    float tracking = 0; ///< Added between letters.
    Anchor anchor = Anchor::left;
};

/// Turns text into outlines, which can be printed, engraved or raised like any other shape.
class Typeface {
public:
    /// Borrows the bytes of a TrueType file.
    explicit Typeface(const std::uint8_t* trueType);

    /// `origin` lies on the baseline.
    Shape text(std::string_view utf8, Point origin, const TextStyle& style) const;

private:
    void appendGlyph(std::vector<Points>& contours, int codePoint, float pen, float scale) const;

    stbtt_fontinfo font_{};
};

struct Typefaces {
    Typeface semibold, bold;
};

} // namespace baker
