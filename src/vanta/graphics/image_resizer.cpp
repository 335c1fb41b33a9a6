/*
 * Resamples whole images with stb_image_resize2. The public overloads choose a channel layout and
 * data type, and resample does the rest: it sets up a job, picks a filter or kernel, builds the
 * samplers, runs the bands and frees the samplers. The job is local to the call, so calls share no
 * state.
 */
#include "vanta/graphics/image_resizer.h"

#include "vanta/core/fatal.h"
#include "vanta/core/thread_pool.h"

#include <algorithm>

#include <stb_image_resize2.h>

namespace vanta {
namespace {

/// The library numbers its own filters alike, except for the one that follows the added ones.
stbir_filter libraryFilter(ResizeFilter filter) {
    // The cast relies on equal numbering up to mitchell. Later values get here only when they have
    // no kernel, and become point sampling.
    static_assert(int(ResizeFilter::mitchell) == STBIR_FILTER_MITCHELL);
    return filter <= ResizeFilter::mitchell ? stbir_filter(filter) : STBIR_FILTER_POINT_SAMPLE;
}

// The kernel pointer leads into resample's own parameter, which outlives the job.
float kernelWeight(float distance, float /*scale*/, void* kernel) {
    return static_cast<const ResizeKernel*>(kernel)->weight(distance);
}

float kernelSupport(float /*scale*/, void* kernel) {
    return static_cast<const ResizeKernel*>(kernel)->support;
}

template <class Pixel>
void resample(ImageRef<const Pixel> source, ImageRef<Pixel> target, stbir_pixel_layout layout,
              stbir_datatype type, Resampling resampling, ThreadPool* pool = nullptr) {
    if (source.empty() || target.empty())
        return;
    // No filter runs here, so even a blurring kernel leaves the pixels unchanged.
    if (source.w == target.w && source.h == target.h) {
        target.copyFrom(source);
        return;
    }
    STBIR_RESIZE job;
    stbir_resize_init(&job, source.pixels, source.w, source.h, int(source.pitch), target.pixels, target.w,
                      target.h, int(target.pitch), layout, type);
    if (resampling.kernel.weight) {
        stbir_set_user_data(&job, &resampling.kernel);
        stbir_set_filter_callbacks(&job, kernelWeight, kernelSupport, kernelWeight, kernelSupport);
    } else {
        stbir_set_filters(&job, libraryFilter(resampling.filter), libraryFilter(resampling.filter));
    }
    // The library reads past its tables when the last band is thinner than the filter is wide.
    constexpr int fewestRowsInBand = 64;
    // With 200 rows, 200 / 64 = 3 bands are wanted from a pool of 8 threads, but 2 from a pool of
    // 2. Below 64 rows the quotient 0 is raised to 1.
    const int wantedBands = pool ? std::clamp(target.h / fewestRowsInBand, 1, pool->numThreads()) : 1;
    // The library may grant fewer bands than wanted, so its count decides how many are run.
    const int numBands = stbir_build_samplers_with_splits(&job, wantedBands);
    require(numBands > 0, "out of memory");
    const auto resampleBand = [&job](int band, int /*threadIndex*/) {
        stbir_resize_extended_split(&job, band, 1);
    };
    // The bands use the job and its samplers, so all must have finished before these are freed.
    // Without a pool, band 0 is the whole image.
    if (pool)
        pool->parallelFor(numBands, resampleBand);
    else
        resampleBand(0, 0);
    stbir_free_samplers(&job);
}

} // namespace

void ImageResizer::resize(ImageRef<const RGBA> source, ImageRef<RGBA> target, ResizeChannels channels,
                          Resampling resampling, ThreadPool* pool) {
    if (channels == ResizeChannels::independent)
        resample(source, target, STBIR_4CHANNEL, STBIR_TYPE_UINT8, resampling, pool);
    else
        resample(source, target, channels == ResizeChannels::srgb ? STBIR_RGBA : STBIR_RGBA_PM,
                 STBIR_TYPE_UINT8_SRGB, resampling, pool);
}

// The values are filtered as stored, without sRGB decoding, on the calling thread.
void ImageResizer::resize(ImageRef<const RGBA16> source, ImageRef<RGBA16> target, Resampling resampling) {
    resample(source, target, STBIR_RGBA_PM, STBIR_TYPE_UINT16, resampling);
}

void ImageResizer::resize(ImageRef<const L16> source, ImageRef<L16> target, Resampling resampling,
                          ThreadPool* pool) {
    resample(source, target, STBIR_1CHANNEL, STBIR_TYPE_UINT16, resampling, pool);
}

} // namespace vanta
