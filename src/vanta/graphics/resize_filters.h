#pragma once

namespace vanta {

/// The resampler's own filters, and the eight that are added to it (`lanczos2` to `mks2021`).
enum class ResizeFilter {
    automatic, ///< Per axis: `mitchell` when shrinking, `catmullRom` when enlarging, else `pointSample`.
    box,
    triangle,
    cubicBSpline,
    catmullRom,
    mitchell,
    lanczos2,
    lanczos2p5,
    lanczos3,
    lanczos4,
    mk2013,           ///< Magic Kernel 2013: soft, never rings.
    mks2013HalfSharp, ///< 86 % of `mks2013` and 14 % of `mk2013`: the choice for colour.
    mks2013,          ///< Magic Kernel Sharp 2013.
    mks2021,          ///< Magic Kernel Sharp 2021: the choice for depth.
    pointSample,
    other, ///< A `ResizeKernel` of the caller's.
};

/// A reconstruction filter.
struct ResizeKernel {
    float (*weight)(float distance) = nullptr; ///< The distance is signed, in pixels.
    float support = 0;                         ///< The radius beyond which the weight is 0.
};

/// The kernel of an added filter; it has no `weight` for any other.
ResizeKernel addedKernel(ResizeFilter filter);

} // namespace vanta
