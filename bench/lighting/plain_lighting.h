#pragma once

#include "bench/lighting/scene.h"

namespace lighting_bench {

/// The lighting as its formulas read, one pixel at a time. It is the yardstick for the speed of
/// `PBRCompositor`, and the reference for its picture.
void lightPlainly(ImageRef<RGBA> target, const Scene& scene, const Lights& lights = {});

} // namespace lighting_bench
