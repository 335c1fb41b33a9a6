// The compositor against the plain form of its formulas, and what an editor built on it costs to open and to
// redraw. Each ratio is a counter, from two times taken in turns within one run.

#include "bench/lighting/plain_lighting.h"
#include "tests/support/editor_harness.h"
#include "tests/support/encoded_pictures.h"
#include "vanta/pbrwidgets/color_correction.h"
#include "vanta/pbrwidgets/image_knob.h"
#include "vanta/pbrwidgets/pbr_background_gui.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace lighting_bench;
using namespace testing_support;
using tintra::PixelType;

constexpr vec2i uiSize{930, 600};

/// Keeps the shortest time, which other work on the machine disturbs least.
class Stopwatch {
public:
    // Can be called any number of times; a slower run leaves the result as it was.
    void time(FunctionRef<void()> work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        milliseconds_ = std::min(milliseconds_, taken.count());
    }
    double milliseconds() const { return milliseconds_; }

private:
    // Starts at infinity so that the first measurement replaces it.
    double milliseconds_ = std::numeric_limits<double>::infinity();
};

void lightingOnOneThread(benchmark::State& state) {
    const Scene scene = panelScene(uiSize.x, uiSize.y);
    // One thread, to match `lightPlainly`, which is a single loop on the calling thread.
    LightingRig rig(scene, 1);
    OwnedImage<RGBA> reference(uiSize.x, uiSize.y);
    Stopwatch plain;
    Stopwatch compositor;
    for (auto _ : state) {
        plain.time([&] { lightPlainly(reference, scene); });
        compositor.time([&] { rig.light(); });
    }
    // The picture is lit once more here, outside the stopwatches, and compared with what the last
    // plain pass left in `reference`.
    state.counters = {{"plain_ms", plain.milliseconds()},
                      {"compositor_ms", compositor.milliseconds()},
                      {"times_faster", plain.milliseconds() / compositor.milliseconds()},
                      {"largest_difference", maxDifference(rig.light(), reference)}};
}

/// Art of the sizes and formats that a product's editor has.
struct Art {
    Art() {
        // Twice the interface's size on each side, so 1860 x 1200.
        const Scene scene = panelScene(2 * uiSize.x, 2 * uiSize.y);
        const OwnedImage<RGBA>& colors = scene.diffuse.level(0);
        // The scene keeps its glow in the alpha of the diffuse map, while the background takes it
        // as a picture of its own, so alpha is copied into a grey one.
        OwnedImage<L8> glow(colors.width(), colors.height());
        for (int y = 0; y < glow.height(); ++y)
            std::ranges::transform(colors.view().scanline(y), glow.row(y),
                                   [](RGBA pixel) { return L8{pixel.a}; });

        const encoders::SqzOptions budget{.byteBudget = 200'000};
        baseColor = encoders::encodeSQZ(encoderView(colors, PixelType::rgba8), budget);
        material = encoders::encodeSQZ(encoderView(scene.material.level(0), PixelType::rgba8), budget);
        emissive = encoders::encodeQOIX(encoderView(glow, PixelType::l8));
        depth = encoders::encodeQOIX(encoderView(scene.depth.level(0), PixelType::l16));
        skybox = encoders::encodeQOIX(encoderView(scene.skybox.level(0), PixelType::rgba8));
        knob = loadKnobImage(asPNG(domeWithPointer()));
    }

    // Three squares side by side, of 192 pixels each, that share one round alpha.
    static OwnedImage<RGBA16> domeWithPointer() {
        constexpr int side = 192;
        OwnedImage<RGBA16> strip(3 * side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // 95.5 is the middle of pixels 0 to 191, so the disc is symmetric.
                const float distance = std::hypot(float(x) - 95.5f, float(y) - 95.5f);
                // Opaque up to a distance of 71 and gone at 72, which leaves an edge one pixel
                // wide: 71.5 gives half of 65535.
                const auto coverage = std::uint16_t(65535 * std::clamp(72 - distance, 0.0f, 1.0f));
                const bool isPointer = std::abs(x - 96) < 5 && y < 70;
                const std::uint16_t shade = isPointer ? 62000 : 16000;
                strip.at(x, y) = {shade, shade, shade, coverage};
                // A dome that falls from 64000 at the centre to 27712 at the disc's edge. In the
                // square's corners the formula goes below zero, which max stops before the cast to
                // an unsigned type.
                strip.at(side + x, y) = {0, std::uint16_t(std::max(0.0f, 64000 - 7 * distance * distance)), 0,
                                         coverage};
                strip.at(2 * side + x, y) = {20000, 40000, 40000, coverage};
            }
        }
        return strip;
    }

    encoders::ByteVector baseColor, emissive, material, depth, skybox;
    Owned<KnobImage> knob;
};

// Encoding the art is slow, so it happens once, on the first call. The knobs are given a reference
// to the shared image, which lives until the process ends.
const Art& art() {
    static const Art shared;
    return shared;
}

/// Six image knobs on a pre-rendered background, under a colour correction.
class Editor : public PBRBackgroundGUI {
public:
    explicit Editor(Client& client)
        : PBRBackgroundGUI(SizeConstraints::fixed(::uiSize),
                           {art().baseColor, art().emissive, art().material, art().depth, art().skybox}) {
        setUpdateMargin(27);
        for (int index = 0; index < 6; ++index) {
            // Only the third knob has parameter 0; the other five share parameter 1. Dragging the
            // third therefore changes no other knob, which the benchmark for one dragged knob
            // relies on.
            auto& knob = addChild<UIImageKnob>(*art().knob, client.param(index == 2 ? 0 : 1));
            knob.oversampleTexture = 1.6f;
            knob.emissiveDragged = 255;
            knob.setPosition(box2i::rectangle(60 + 140 * index, 300, 100, 100));
        }
        // Added after the knobs, so that their indices among the children stay as they were, and
        // laid over the whole interface.
        auto& grading = addChild<UIColorCorrection>();
        grading.setLiftGammaGainContrast(0, 1.1f, 1, 0.1f);
        grading.setPosition({{}, ::uiSize});
    }
};

Owned<ParameterClient> makeKnobClient() {
    return makeClient<ParameterClient>(mallocNew<LinearFloatParameter>(0, "Dragged", "", 0, 1, 0.5, 2),
                                       mallocNew<LinearFloatParameter>(1, "Resting", "", 0, 1, 0.3, 2));
}

void frameForOneDraggedKnob(benchmark::State& state) {
    const auto client = makeKnobClient();
    Editor editor(*client);
    EditorHarness window(editor, *client);
    // Index 2 has to be the knob with parameter 0, so the order of the children matters here.
    const vec2i grip = window.centerOf(*editor.children()[2]);
    window.press(grip);
    window.run(1);

    Stopwatch full;
    Stopwatch knob;
    int lift = 0;
    for (auto _ : state) {
        // Marking and moving stay outside the stopwatches; only the frames are timed. The full
        // frame comes first, so the knob's frame has just the knob's change to draw.
        editor.setDirtyWhole();
        full.time([&] { window.frame(); });
        // Alternates between 20 and 0, so the pointer moves in each pass and the knob's value
        // changes with it.
        lift = 20 - lift;
        window.moveTo(grip - vec2i{0, lift});
        knob.time([&] { window.frame(); });
    }
    state.counters = {{"full_frame_ms", full.milliseconds()},
                      {"knob_frame_ms", knob.milliseconds()},
                      {"share_of_full_frame", knob.milliseconds() / full.milliseconds()}};
}

void openToFirstPicture(benchmark::State& state) {
    const auto client = makeKnobClient();
    // Makes the shared art now; otherwise its encoding would fall into the first decoding time.
    art();
    Stopwatch decoding;
    Stopwatch firstFrame;
    for (auto _ : state) {
        // The optional lets the constructor run inside the stopwatch while the editor lives on for
        // the first frame. It is destroyed at the end of the pass, untimed.
        std::optional<Editor> editor;
        decoding.time([&] { editor.emplace(*client); });
        // The harness is a temporary, so setting it up and taking it down belong to this time.
        firstFrame.time([&] { EditorHarness(*editor, *client).frame(); });
    }
    state.counters = {{"decoding_ms", decoding.milliseconds()},
                      {"first_frame_ms", firstFrame.milliseconds()}};
}

// The counts are fixed, and the counters hold the shortest time among that many passes.
BENCHMARK(lightingOnOneThread)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(frameForOneDraggedKnob)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(openToFirstPicture)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
