#pragma once

#include "tintra/pixel_type.h"

#include <cstdint>

namespace tintra {

/// What a conversion goes through: rgba8 between l8, la8, rgb8 and rgba8, otherwise rgbaf32. The two differ
/// in the grey they make of a colour: the first takes red, the second the mean.
PixelType intermediateTypeFor(PixelType source, PixelType target);

/// Converts `height` rows; pitches are in bytes. `scratch` holds `width` pixels of the intermediate type, and
/// is used only when neither end is that type. Floats outside 0 to 1 saturate an integer component.
bool scanlinesConvert(PixelType sourceType, const std::uint8_t* source, int sourcePitch, PixelType targetType,
                      std::uint8_t* target, int targetPitch, int width, int height,
                      PixelType intermediateType, std::uint8_t* scratch);

/// The intermediate type is rgbaf32, or rgba8 with l8, la8, rgb8 or rgba8 at the other end; anything else
/// ends the process. Both have straight alpha. Rows need no alignment.
void convertToIntermediateScanline(PixelType sourceType, const std::uint8_t* source,
                                   PixelType intermediateType, std::uint8_t* target, int width);
void convertFromIntermediate(PixelType intermediateType, const std::uint8_t* source, PixelType targetType,
                             std::uint8_t* target, int width);

} // namespace tintra
