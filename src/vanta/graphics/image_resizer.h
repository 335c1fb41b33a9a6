#pragma once

#include "vanta/graphics/image_ref.h"
#include "vanta/graphics/resize_filters.h"

namespace vanta {

class ThreadPool;

/// What the four bytes of an `RGBA` picture mean to the resampler.
enum class ResizeChannels {
    independent,       ///< Four unrelated linear quantities, such as colour and emission.
    srgb,              ///< sRGB colour with straight alpha: filtered in linear light, weighted by alpha.
    srgbPremultiplied, ///< sRGB colour that is already weighted by alpha.
};

/// A filter by name, or a kernel of the caller's.
struct Resampling {
    Resampling(ResizeFilter named) : filter(named), kernel(addedKernel(named)) {}
    Resampling(ResizeKernel custom) : filter(ResizeFilter::other), kernel(custom) {}

    ResizeFilter filter;
    ResizeKernel kernel;
};

/// Resamples the whole of `source` into the whole of `target`, repeating the edges. Equal sizes are copied,
/// and nothing happens when either view is empty. It keeps no state, so any number of threads may use it at
/// once. An idle `pool`, if one is given, shares the work in bands of rows.
class ImageResizer {
public:
    static void resize(ImageRef<const RGBA> source, ImageRef<RGBA> target, ResizeChannels channels,
                       Resampling resampling = ResizeFilter::mks2013HalfSharp, ThreadPool* pool = nullptr);

    /// The colour is taken to be premultiplied.
    static void resize(ImageRef<const RGBA16> source, ImageRef<RGBA16> target,
                       Resampling resampling = ResizeFilter::mks2013HalfSharp);

    static void resize(ImageRef<const L16> source, ImageRef<L16> target,
                       Resampling resampling = ResizeFilter::mks2021, ThreadPool* pool = nullptr);
};

} // namespace vanta
