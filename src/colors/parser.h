#pragma once

#include "colors/color.h"

#include <string_view>

namespace colors {

struct ParsedColor {
    bool ok = false;
    Color color;            ///< `HSLAf` for the hsl forms, else `RGBAf`; transparent black on failure.
    std::string_view error; ///< A constant text. Empty on success, and for a malformed number.

    explicit operator bool() const { return ok; }
};

/// Reads a whole text as a CSS colour: `#rgb`, `#rgba`, `#rrggbb`, `#rrggbbaa`, `rgb()`, `rgba()`, `hsl()`,
/// `hsla()`, `gray()` or a name. It is lenient about commas and closing parentheses, and allocates nothing.
ParsedColor parseCSSColor(std::string_view text);

} // namespace colors
