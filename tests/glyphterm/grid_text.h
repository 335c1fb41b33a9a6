#pragma once

#include "glyphterm/console.h"
#include "vanta/core/text.h"

#include <string>

namespace testing_support {

/// The characters of one row, from `firstColumn` up to but excluding `endColumn`, less trailing spaces.
inline std::string rowText(const glyphterm::GT_Console& console, int row, int firstColumn, int endColumn) {
    std::string text;
    for (int column = firstColumn; column < endColumn; ++column)
        vanta::appendUtf8(text, console.cell(column, row).glyph);
    return text.erase(text.find_last_not_of(' ') + 1);
}

/// All rows, separated by "|".
inline std::string gridText(const glyphterm::GT_Console& console) {
    std::string text;
    for (int row = 0; row < console.rows(); ++row)
        text += (row > 0 ? "|" : "") + rowText(console, row, 0, console.columns());
    return text;
}

} // namespace testing_support
