#pragma once

#include "glyphterm/picture.h"

/// The designs of the console's pictures: the maker's raven on its perch, between the meters of two channels.
namespace console_art {

/// The index in `PALETTE_DATA` of the theme that the pictures are drawn in.
constexpr int theme = 15;

/// Six frames in which the sun rises behind the raven. Row 14 is left clear for the title.
glyphterm::GT_Image bootPicture();

/// Rows 2 to 3, 8 to 13 and 17 to 18 are left clear for text.
glyphterm::GT_Image menuPicture();

} // namespace console_art
