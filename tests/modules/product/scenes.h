#pragma once

#include "quorel/model/pan_mode.h"
#include "tests/modules/product/hosted_product.h"

namespace product {

/// There is one scene for each pan mode.
inline constexpr int numScenes = quorel::numPanModes;
inline constexpr int sceneFrames = 12'000;

/// Moves every parameter but "Enabled" off its default, to values that every format carries exactly.
void setSceneParameters(SoundingProduct& product, int scene);

/// Plays noise through an instance that has not been started, at the scene's rate and in blocks of uneven
/// lengths, and moves the pan half-way through. Returns the left channel followed by the right.
std::vector<float> playScene(SoundingProduct& product, int scene);

} // namespace product
