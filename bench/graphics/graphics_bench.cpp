// What opening the editor, and redrawing it, ask of the drawing rooms. `copyPicture` is the yardstick.

#include "tests/support/pixels.h"
#include "vanta/canvas/canvas.h"
#include "vanta/graphics/image_resizer.h"
#include "vanta/graphics/mipmap.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vanta;
using testing_support::noiseImage;

/// The background's maps are drawn at twice the editor's default size.
constexpr int pictureWidth = 1860;
constexpr int pictureHeight = 1200;

// Runs `work` once for each timed pass. ClobberMemory makes the compiler treat the written pixels
// as read, since otherwise it could drop work whose result nobody uses.
template <class Work>
void repeat(benchmark::State& state, Work work) {
    for (auto _ : state) {
        work();
        benchmark::ClobberMemory();
    }
}

/// The argument is the editor's scale in per cent.
template <class Pixel, class... How>
void resample(benchmark::State& state, Pixel /*type*/, How... how) {
    const auto source = noiseImage<Pixel>(pictureWidth, pictureHeight);
    const int percent = int(state.range(0));
    // Divides by 200, not 100, because the source is already twice the default size. 100 gives 930
    // x 600 and 150 gives 1395 x 900, both reductions, while 250 enlarges to 2325 x 1500.
    OwnedImage<Pixel> target(pictureWidth * percent / 200, pictureHeight * percent / 200);
    repeat(state, [&] { ImageResizer::resize(source, target, how...); });
}

void copyPicture(benchmark::State& state) {
    const auto source = noiseImage<RGBA>(pictureWidth, pictureHeight);
    OwnedImage<RGBA> target(pictureWidth, pictureHeight);
    repeat(state, [&] { target.view().copyFrom(source); });
}

/// Every level of the whole picture, all of which glows.
template <class Pixel>
void mipmaps(benchmark::State& state, Pixel /*type*/, MipmapQuality first, MipmapQuality rest) {
    Mipmap<Pixel> mipmap;
    mipmap.size(5, pictureWidth, pictureHeight);
    // Level 0 is filled once and only read in the loop, so each pass computes the same levels
    // again.
    mipmap.level(0) = noiseImage<Pixel>(pictureWidth, pictureHeight);
    repeat(state, [&] {
        // Each call returns the area for the next level, and each level is built from the one
        // before, so the levels have to go upwards.
        box2i area = mipmap.level(0).bounds();
        for (int level = 1; level < mipmap.levelCount(); ++level)
            area = mipmap.generateNextLevel(level == 1 ? first : rest, area, level);
    });
}

/// A translucent panel with a trace of 800 thin quads, as the phase display draws.
void fillTrace(benchmark::State& state) {
    OwnedImage<RGBA> image(300, 300);
    Canvas canvas;
    // Both coordinates stay between 10 and 290, so the trace keeps inside the 300 pixel image,
    // whereas the circle's radius of 170 runs past its sides.
    const auto pointAt = [](int i) {
        return vec2f{150 + 140 * std::sin(0.11f * i), 150 + 140 * std::sin(0.073f * i)};
    };
    repeat(state, [&] {
        canvas.initialize(image);
        canvas.fillStyle(RGBA{20, 30, 40, 200});
        canvas.fillCircle(150, 150, 170);
        canvas.fillStyle(RGBA{250, 200, 90, 220});
        for (int i = 0; i < 800; ++i) {
            const vec2f a = pointAt(i);
            const vec2f b = pointAt(i + 1);
            // A vector across the segment, 0.6 long, which makes the quad 1.2 pixels wide. From
            // (0, 0) to (3, 0) it is (0, 0.6).
            const vec2f side = normalized(vec2f{a.y - b.y, b.x - a.x}) * 0.6f;
            canvas.moveTo(a.x + side.x, a.y + side.y);
            for (const vec2f corner : {b + side, b - side, a - side})
                canvas.lineTo(corner.x, corner.y);
        }
        // One fill for all 800 quads, so the cost is that of a single path with 3200 corners.
        canvas.fill();
    });
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond);
}

void atEditorScales(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(inMilliseconds)->Arg(100)->Arg(150)->Arg(250);
}

BENCHMARK(copyPicture)->Apply(inMilliseconds);
// The first captured value serves only to choose the pixel type; its content is ignored.
BENCHMARK_CAPTURE(resample, color, RGBA{}, ResizeChannels::independent)->Apply(atEditorScales);
BENCHMARK_CAPTURE(resample, material, RGBA{}, ResizeChannels::srgb, ResizeFilter::automatic)
    ->Apply(atEditorScales);
BENCHMARK_CAPTURE(resample, depth, L16{})->Apply(atEditorScales);
BENCHMARK_CAPTURE(mipmaps, color, RGBA{}, MipmapQuality::boxAlphaCovIntoPremul, MipmapQuality::cubic)
    ->Apply(inMilliseconds);
BENCHMARK_CAPTURE(mipmaps, depth, L16{}, MipmapQuality::box, MipmapQuality::cubic)->Apply(inMilliseconds);
BENCHMARK(fillTrace)->Apply(inMilliseconds);

} // namespace
