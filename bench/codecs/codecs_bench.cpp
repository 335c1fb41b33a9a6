// The decodes that opening the editor waits for, beside PNG as a yardstick, on a picture of the editor's
// size.
#include "tools/encoders/encoders.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>

namespace {

using namespace tintra;
using encoders::ByteVector;

constexpr int width = 1860;
constexpr int height = 1200;

/// Shaded plates with hard edges, and `grain` of noise on top.
Image panel(PixelType type, float grain) {
    // The generator has a fixed seed, so with the same standard library each run encodes the same
    // picture and its times can be compared with earlier ones.
    std::minstd_rand random(1);
    std::uniform_real_distribution<float> noise(-grain, grain);
    Image image;
    image.create(PixelType::rgbaf32, width, height);
    auto* out = reinterpret_cast<float*>(image.data());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer division makes plates of 310 by 240 pixels with hard edges. At x = 700, y =
            // 300 that is (2 + 1 * 2) % 5 = 4, so plate is 4 / 12, about 0.33, and the fourth
            // channel below becomes 0.67. Shade peaks near 0.70, so no channel leaves 0 to 1.
            const float plate = float((x / 310 + y / 240 * 2) % 5) / 12;
            const float shade =
                0.25f + plate + 0.1f * std::sin(float(x) / 90) * std::cos(float(y) / 70) + noise(random);
            for (const float value :
                 {shade, shade * (1 - plate / 3), shade * (0.6f + float(y) / 3000), 1 - plate})
                *out++ = value;
        }
    image.convertTo(type);
    return image;
}

template <ByteVector (*Encode)()>
void decode(benchmark::State& state, LoadFlags flags) {
    // Encoded on the first call and kept, so neither the picture's making nor its encoding is
    // timed, however often the library calls this function. Each template argument has a file of
    // its own.
    static const ByteVector file = Encode();
    for (auto _ : state) {
        // Made anew for each pass, so allocating and freeing the pixels counts too.
        Image image;
        if (!image.loadFromMemory(file, flags))
            state.SkipWithError(image.errorMessage());
    }
    state.counters["kB"] = double(file.size()) / 1000;
}

// The budget is a template argument because `decode` takes a plain function without parameters.
template <std::size_t Budget>
ByteVector sqz() {
    return encoders::encodeSQZ(panel(PixelType::rgb8, 0.02f), {.byteBudget = Budget});
}

template <PixelType Type>
ByteVector qoix() {
    return encoders::encodeQOIX(panel(Type, 0.002f));
}

ByteVector png() {
    return encoders::encodePNG(panel(PixelType::rgb8, 0.002f));
}

} // namespace

int main(int argc, char** argv) {
    const struct {
        const char* name;
        void (*run)(benchmark::State&, LoadFlags);
        LoadFlags flags;
    } cases[] = {
        {"png/rgb8", decode<png>, loadAsRGBA8},
        {"sqz/100kB", decode<sqz<100'000>>, loadAsRGBA8},
        {"sqz/600kB", decode<sqz<600'000>>, loadAsRGBA8},
        {"qoix/rgb8", decode<qoix<PixelType::rgb8>>, loadAsRGBA8},
        {"qoix/grey10", decode<qoix<PixelType::l16>>, 0},
        {"qoix/premultiplied10", decode<qoix<PixelType::rgbap16>>, LOAD_UNPREMULTIPLY},
    };
    // Registration has to come before the run, which picks from what is registered by then.
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, c.run, c.flags)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
