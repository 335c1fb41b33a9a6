#pragma once

#include "tools/baker/shape.h"

/// Surface textures, from -1 to 1. They are pure functions of the place, so every bake gives the same bytes.
namespace baker {

/// Even, fine pitting.
float beadBlasted(Point p);
/// Long horizontal scratches.
float brushed(Point p);
/// Lathe marks around the origin.
float spun(Point p);

} // namespace baker
