/*
 * Checks image resizing against a slow, direct convolution in double precision. The reference
 * kernels are written from their mathematical definitions, first compared with the library's
 * kernels on their own and then used to predict whole resized rows and columns. Further tests
 * cover flat images, work split over a thread pool, the choice of filter, the meaning of colour
 * channels and the limits of the target view.
 */
#include "tests/support/pixels.h"
#include "vanta/core/thread_pool.h"
#include "vanta/graphics/image_resizer.h"

#include <gtest/gtest.h>

#include <map>

namespace vanta {
namespace {

using namespace testing_support;
using enum ResizeFilter;

constexpr ResizeFilter addedFilters[] = {lanczos2, lanczos2p5,       lanczos3, lanczos4,
                                         mk2013,   mks2013HalfSharp, mks2013,  mks2021};

// The normalised sinc; x = 0 needs its own branch, as the quotient would be 0 / 0 while its limit
// is 1.
double sinc(double x) {
    return x == 0 ? 1 : std::sin(M_PI * x) / (M_PI * x);
}

/// The Magic Kernel is the quadratic B-spline; its sharp versions follow it with a short symmetric filter.
double sharpenedSpline(double x, std::vector<double> taps) {
    // The spline is the third difference of this one-sided parabola. At 0 it gives 1.125 - 3 *
    // 0.125 = 0.75, and past 1.5 the terms cancel: at 2 they are 6.125 - 9.375 + 3.375 - 0.125 =
    // 0.
    const auto ramp = [](double t) { return t > 0 ? t * t / 2 : 0; };
    const auto spline = [&](double t) {
        return ramp(t + 1.5) - 3 * ramp(t + 0.5) + 3 * ramp(t - 0.5) - ramp(t - 1.5);
    };
    // The first tap is the centre and each later one counts on both sides, so a kernel keeps flat
    // areas unchanged if taps[0] plus twice the rest is 1, as in 1.5 - 2 * 0.25. The list must not
    // be empty.
    double sum = taps[0] * spline(x);
    for (std::size_t i = 1; i < taps.size(); ++i)
        sum += taps[i] * (spline(x - double(i)) + spline(x + double(i)));
    return sum;
}

// Evaluates every definition at x and picks one. A filter without an entry makes at() throw, so a
// filter added to addedFilters needs its definition here too.
double definitionOf(ResizeFilter filter, double x) {
    const auto windowedSinc = [x](double radius) {
        return std::abs(x) < radius ? sinc(x) * sinc(x / radius) : 0;
    };
    const std::map<ResizeFilter, double> definitions{
        {lanczos2, windowedSinc(2)},
        {lanczos2p5, windowedSinc(2.5)},
        {lanczos3, windowedSinc(3)},
        {lanczos4, windowedSinc(4)},
        {mk2013, sharpenedSpline(x, {1})},
        {mks2013HalfSharp, sharpenedSpline(x, {0.86 * 1.5 + 0.14, 0.86 * -0.25})},
        {mks2013, sharpenedSpline(x, {1.5, -0.25})},
        {mks2021, sharpenedSpline(x, {204 / 144.0, -35 / 144.0, 6 / 144.0, -1 / 144.0})},
    };
    return definitions.at(filter);
}

TEST(ResizeFilters, FollowTheirDefinitions) {
    // The step of 1/16 is exact in float, so x meets 0 and the whole numbers precisely. The range
    // goes beyond the widest support, 1.5 + 3 = 4.5 for mks2021, so the zeros outside are checked
    // as well.
    for (const ResizeFilter filter : addedFilters)
        for (float x = -6; x <= 6; x += 0.0625f)
            ASSERT_NEAR(addedKernel(filter).weight(x), definitionOf(filter, x), 2e-6)
                << int(filter) << " at " << x;
}

TEST(ImageResizer, ConvolvesWithEachAddedFilterAndRepeatsTheEdges) {
    auto source = noiseImage<L16>(40, 1);
    for (L16& pixel : source.view().scanline(0))
        pixel.l = std::uint16_t(20000 + pixel.l / 3); // Room to overshoot.

    for (const ResizeFilter filter : addedFilters) {
        // The sizes stand for a fractional reduction, an exact halving and an enlargement.
        for (const int size : {15, 20, 53}) {
            OwnedImage<L16> wide(size, 1);
            OwnedImage<L16> tall(1, size);
            ImageResizer::resize(source, wide, filter);
            // Reads the same row as a column: one pixel wide, 40 high, with a pitch of one pixel.
            // The vertical pass must therefore meet the same expected sums as the horizontal one.
            ImageResizer::resize({1, 40, sizeof(L16), source.row(0)}, tall, filter);
            const double step = 40.0 / size;
            for (int i = 0; i < size; ++i) {
                double sum = 0;
                double total = 0;
                // Twenty taps beyond either end suffice: the widest kernel reaches 4.5 * 40 / 15 =
                // 12 source pixels. Taps outside the row read the nearest edge pixel.
                for (int tap = -20; tap < 60; ++tap) {
                    // Distances run between pixel centres, and the kernel is widened only when
                    // reducing. For size 20 the step is 2, target 0 is centred at 1.0, and tap 0
                    // lies at (0.5 - 1) / 2 = -0.25.
                    const double weight =
                        definitionOf(filter, (tap + 0.5 - (i + 0.5) * step) / std::max(step, 1.0));
                    sum += weight * source.at(std::clamp(tap, 0, 39), 0).l;
                    total += weight;
                }
                // Dividing by the total is needed because sampled weights, those of the Lanczos
                // kernels for instance, do not add up to exactly 1.
                ASSERT_NEAR(wide.at(i, 0).l, sum / total, 1) << int(filter) << " to " << size << " at " << i;
                ASSERT_NEAR(tall.at(0, i).l, sum / total, 1);
            }
        }
    }
}

TEST(ImageResizer, StrongReductionsLeaveNoStripes) {
    constexpr L16 level{30000};
    // Only the height shrinks, by 5 and by about 11.7, so many weights are summed for each row. If
    // their sum strayed from 1 in some rows, the flat level would show stripes.
    for (const auto& [filter, from, to] : {std::tuple{mks2021, 170, 34}, {automatic, 105, 9}}) {
        OwnedImage<L16> target(8, to);
        ImageResizer::resize(flatImage(8, from, level), target, filter);
        EXPECT_EQ(countDifferentPixels(target.view(), flatImage(8, to, level).view()), 0);
    }
}

TEST(ImageResizer, APoolChangesNoPixel) {
    OwnedImage<L16> source(90, 120);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.at(x, y) = {std::uint16_t(x * y * 7919)};
    ThreadPool pool(3);
    for (const auto& [width, height] : {std::pair{45, 130}, {113, 400}, {30, 1}}) {
        OwnedImage<L16> alone(width, height), banded(width, height);
        // No filter is named here, so the comparison also pins mks2021 as the default. The target
        // heights include a single row, fewer than the pool has threads.
        ImageResizer::resize(source, alone);
        ImageResizer::resize(source, banded, mks2021, &pool);
        EXPECT_EQ(countDifferentPixels(banded.view(), alone.view()), 0) << height;
    }
}

TEST(ImageResizer, PicksTheFilterThatWasAskedFor) {
    const auto source = noiseImage<L16>(12, 12);
    const auto differences = [&](int size, Resampling a, Resampling b) {
        OwnedImage<L16> first(size, size);
        OwnedImage<L16> second(size, size);
        ImageResizer::resize(source, first, a);
        ImageResizer::resize(source, second, b);
        return countDifferentPixels(first.view(), second.view());
    };
    const ResizeKernel tent{[](float x) { return std::max(0.0f, 1 - std::abs(x)); }, 1};
    EXPECT_EQ(differences(7, automatic, mitchell), 0);
    EXPECT_EQ(differences(19, automatic, catmullRom), 0);
    // Shows that the equalities above mean something: the two filters differ in more than 300 of
    // the 361 pixels.
    EXPECT_GT(differences(19, automatic, mitchell), 300);
    EXPECT_EQ(differences(24, tent, triangle), 0);

    OwnedImage<L16> target(19, 19);
    ImageResizer::resize(source, target, pointSample);
    // The centre of target (11, 7) maps to 11.5 * 12 / 19 = 7.26 and 7.5 * 12 / 19 = 4.74, which
    // lie in source pixel (7, 4).
    EXPECT_EQ(target.at(11, 7), source.at(7, 4));
}

TEST(ImageResizer, HonoursWhatTheChannelsMean) {
    OwnedImage<RGBA> source(2, 1);
    source.at(0, 0) = {255, 0, 0, 255};
    // Averaged as they are, the channels give 127.5, rounded to 128. As plain srgb the transparent
    // green has weight 0 and leaves pure red; as premultiplied srgb both pixels count equally, but
    // in linear light, hence 188.
    source.at(1, 0) = {0, 255, 0, 0};
    // Half of white's light is 188 in sRGB.
    for (const auto& [channels, expected] : {std::pair{ResizeChannels::independent, RGBA{128, 128, 0, 128}},
                                             {ResizeChannels::srgb, {255, 0, 0, 128}},
                                             {ResizeChannels::srgbPremultiplied, {188, 188, 0, 128}}}) {
        OwnedImage<RGBA> target(1, 1);
        ImageResizer::resize(source, target, channels, box);
        EXPECT_EQ(target.at(0, 0), expected);
    }
}

TEST(ImageResizer, CopiesEqualSizesAndStaysInsideItsView) {
    const auto source = noiseImage<RGBA16>(9, 7);
    // The views are 9 by 7, which equals the source, then 5 by 11, and finally 0 wide, where
    // nothing may be written.
    for (const box2i area : {box2i(2, 1, 11, 8), box2i(3, 3, 8, 14), box2i(4, 4, 4, 9)}) {
        OwnedImage<RGBA16> target(16, 16);
        const ImageRef<RGBA16> view = target.view().cropped(area);
        ImageResizer::resize(source, view, mk2013);
        if (source.hasSize(view.w, view.h)) {
            EXPECT_EQ(countDifferentPixels(view, source.view()), 0);
        }
        // Compared with a blank image, the changed pixels must number exactly the view's area:
        // fewer means gaps, more means writes outside it.
        EXPECT_EQ(countDifferentPixels(target.view(), OwnedImage<RGBA16>(16, 16).view()), view.w * view.h);
    }
}

} // namespace
} // namespace vanta
