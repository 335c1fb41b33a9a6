#pragma once

#include "tools/baker/shape.h"

namespace baker {

/// One shape of a pictogram, and how much ink it gets.
struct Mark {
    Shape shape;
    float weight = 1;
};

/// What a pan mode does, in about 64 x 100 around the origin. Throughout, a dot is a source,
/// time and frequency run along the height, and left and right are the channels.
std::vector<Mark> pictogram(int mode);

} // namespace baker
