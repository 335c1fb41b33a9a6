#pragma once

#include <cstddef>

// A gliding peak's designs and filtering in AVX registers. Call them only where `vanta::hasWideRegisters()`.
namespace corvex::peak {

struct Terms;

/// The frames of one glide, and the filter that runs through them.
struct Glide {
    static constexpr std::size_t maxFrames = 32;

    double* frames;      ///< Left and right of each frame in turn, filtered where they are.
    const double* gains; ///< Left and right of each frame, and of one more if the count is odd.
    std::size_t count;   ///< Frames, at most `maxFrames`.
    double* state;       ///< The first state, left and right, then the second.
    /// Set to the last frame's input gain, feedback, second state's tap and input tap, each left and right.
    double* lastCoefficients;
};

namespace wide {
/// Designs each frame's filter from its gain, and filters the frame: as the filter's own step, but with its
/// products fused into the sums that follow them. False, and nothing changed, if some of the designs' terms
/// were too large or too small for the estimates that it starts from.
bool glide(const Glide& glide, const Terms& terms);
} // namespace wide

} // namespace corvex::peak
