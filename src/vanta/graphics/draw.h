#pragma once

#include "vanta/graphics/image_ref.h"

namespace vanta {

// Anti-aliased shapes, clipped to the view. `alpha` (0 to 1) scales the coverage, and the colour is blended
// as by `blendColor`. Round shapes measure distances to the top-left corner of a pixel.

/// A rectangle with fractional edges, its corners in either order.
void aaFillRectFloat(ImageRef<RGBA> image, float x1, float y1, float x2, float y2, RGBA color,
                     float alpha = 1);
void aaFillRectFloat(ImageRef<L16> image, float x1, float y1, float x2, float y2, L16 color, float alpha = 1);

/// A rectangle of whole pixels, its corners in either order.
void fillRectFloat(ImageRef<RGBA> image, int x1, int y1, int x2, int y2, RGBA color, float alpha = 1);
void fillRectFloat(ImageRef<L16> image, int x1, int y1, int x2, int y2, L16 color, float alpha = 1);

/// The part of a ring from `startAngle` clockwise to `stopAngle` (radians from the +x axis).
void aaFillSector(ImageRef<RGBA> image, float x, float y, float innerRadius, float outerRadius,
                  float startAngle, float stopAngle, RGBA color);

/// A disc that is solid within `innerRadius` and fades out towards `outerRadius`, like a rounded cap.
void aaSoftDisc(ImageRef<L16> image, float x, float y, float innerRadius, float outerRadius, L16 color,
                float alpha = 1);

/// A soft disc stretched by `scaleX` and `scaleY`, whose fade is linear in the squared distance.
void aaSoftEllipse(ImageRef<L16> image, float x, float y, float innerRadius, float outerRadius, float scaleX,
                   float scaleY, L16 color, float alpha = 1);
void aaSoftEllipse(ImageRef<RGBA> image, float x, float y, float innerRadius, float outerRadius, float scaleX,
                   float scaleY, RGBA color, float alpha = 1);

/// Linear ramps, stored without blending; the last row or column stops one step short of the end value.
void verticalSlope(ImageRef<L16> image, const box2i& rectangle, L16 top, L16 bottom);
void horizontalSlope(ImageRef<L16> image, const box2i& rectangle, L16 left, L16 right);

} // namespace vanta
