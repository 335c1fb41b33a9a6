#pragma once

#include "tools/baker/sheet.h"
#include "tools/encoders/encoders.h"

/// The files that a finished sheet can become.
namespace baker {

using encoders::ByteVector;

// The maps of an opaque sheet.
ByteVector encodeBaseColor(const Sheet& sheet);
ByteVector encodeEmissive(const Sheet& sheet);
ByteVector encodeMaterial(const Sheet& sheet);
ByteVector encodeDepth(const Sheet& sheet);

/// Diffuse, depth and material side by side, each with its own coverage: what a lit widget draws.
ByteVector encodeStrip(const Sheet& sheet);
/// The colour alone, with straight alpha.
ByteVector encodeOverlay(const Sheet& sheet);
/// The colour alone, without alpha.
ByteVector encodeOpaque(const Sheet& sheet);

} // namespace baker
