#pragma once

#include "glyphterm/console.h"

#include <string>

namespace corvex {

/// What a product may change about its console. Read at every redraw.
struct ConsoleStyle {
    int theme = 7;     ///< An index of `glyphterm::PALETTE_DATA`.
    std::string title; ///< Markup that the main menu shows in place of the plug-in's name, unless empty.

    // The standard frame.
    int boxForeground = glyphterm::ink::white;
    int boxBackground = glyphterm::ink::black;
    glyphterm::BoxGlyphs boxGlyphs = {U'▛', U'▀', U'▜', U'▌', U'▐', U'▙', U'▄', U'▟'};
};

} // namespace corvex
