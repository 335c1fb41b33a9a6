// What every Windows module has to do, whatever its format. Each format's test program links these tests.

#include "quorel/model/parameter_index.h"
#include "tests/modules/product/scenes.h"
#include "tests/support/win32_desktop.h"
#include "vanta/core/file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>
#include <thread>

namespace product {
namespace {

using namespace testing_support;

/// -80 dB. The two systems' cosines differ in their last bit, which now and then moves the first mode's read
/// position by one step and a sample by 1e-5.
constexpr float soundTolerance = 1e-4f;
constexpr vec2i editorSize{930, 600};
// Left, top, right and bottom in the editor's pixels, so it depends on the layout at `editorSize`.
// The centre, where the drag begins, is (509, 184).
constexpr box2i panSlider{137, 128, 881, 240};

/// Compares with the recording of the CLAP module.
void expectSoundOfScene(const std::vector<float>& sound, int scene) {
    // Read once and kept for the later scenes. If the file is missing, every call fails here.
    static const auto recording = readFile(CLAP_SOUND_PATH);
    ASSERT_TRUE(recording) << CLAP_SOUND_PATH " is missing: the Linux build makes it";
    // The file holds the scenes back to back without a header. A sound is 2 * 12000 floats, so
    // each scene takes 96000 bytes and scene 2 starts at float 48000. This check keeps the pointer
    // below within the file.
    ASSERT_EQ(recording->size(), numScenes * sound.size() * sizeof(float));
    const float* const expected = reinterpret_cast<const float*>(recording->data()) + scene * sound.size();

    float peak = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        ASSERT_NEAR(sound[i], expected[i], soundTolerance) << "scene " << scene << ", sample " << i;
        peak = std::max(peak, std::abs(expected[i]));
    }
    // Silence would match a silent recording, so the recording itself must have some level.
    EXPECT_GT(peak, 0.1f) << "scene " << scene << " is too quiet to prove anything";
}

TEST(Product, SoundsLikeTheClapModuleInEveryMode) {
    // Not used again, but while this instance lives the module stays loaded, and the instances of
    // the loop come and go inside one loaded module.
    const auto keepsTheModuleLoaded = hostProduct();
    for (int scene = 0; scene < numScenes; ++scene) {
        // Each scene needs a new instance, because `playScene` calls `start`, which is allowed
        // once, and because no sound of the scene before may linger.
        const auto product = hostProduct();
        setSceneParameters(*product, scene);
        expectSoundOfScene(playScene(*product, scene), scene);
    }
}

TEST(Product, AnotherInstanceRestoresTheValuesAndTheSoundOfASavedState) {
    for (const int scene : {3, 10}) {
        const auto saved = hostProduct(), restored = hostProduct();
        setSceneParameters(*saved, scene);
        // Both instances are still unstarted here. `restored` gets its settings from the state
        // alone and is then started by `playScene`.
        ASSERT_TRUE(restored->loadState(saved->saveState()));
        for (int index = 0; index < quorel::numParameters; ++index)
            EXPECT_NEAR(restored->parameter(index), saved->parameter(index), 1e-6) << index;
        expectSoundOfScene(playScene(*restored, scene), scene);
    }
}

// The product is declared last and therefore destroyed first, while the parent window and the
// desktop still exist.
struct ProductEditor : testing::Test {
    Win32Desktop desktop;
    const HWND parent = desktop.createWindow(box2i({}, editorSize).translate({40, 40}));
    std::unique_ptr<HostedProduct> product = hostProduct();

    std::vector<std::uint32_t> pixelsOf(const box2i& area) {
        const OwnedImage<RGBA> picture = desktop.screenshot(parent);
        std::vector<std::uint32_t> pixels;
        for (int y = area.min.y; y < area.max.y; ++y)
            for (int x = area.min.x; x < area.max.x; ++x)
                pixels.push_back(std::bit_cast<std::uint32_t>(picture.at(x, y)));
        return pixels;
    }

    /// Opens the editor and waits for a lit picture.
    void open() {
        ASSERT_TRUE(product->openEditor(parent));
        ASSERT_EQ(desktop.sizeOf(desktop.childOf(parent)), editorSize);
        // The picture may appear some time after the window does. A blank or flatly filled area
        // has few colours, so more than 100 different ones on the slider mean that it has been
        // drawn.
        ASSERT_TRUE(desktop.pumpUntil([this] {
            const std::vector<std::uint32_t> pixels = pixelsOf(panSlider);
            return std::set(pixels.begin(), pixels.end()).size() > 100;
        }));
    }
};

TEST_F(ProductEditor, ADragOnThePanSliderIsOneGestureAndIsShown) {
    product->start(48000, 256);
    ASSERT_NO_FATAL_FAILURE(open());
    // The drag goes from (509, 184) to (709, 184), which is still on the slider. The 20 by 20
    // pixels around the end point have to change when the handle arrives.
    const vec2i handle = (panSlider.min + panSlider.max) / 2, move{200, 0};
    const box2i destination(handle + move - vec2i{10, 10}, handle + move + vec2i{10, 10});
    const std::vector<std::uint32_t> before = pixelsOf(destination);
    // Drops whatever was reported while the editor opened, so that only the drag is judged.
    product->takeEdits();

    desktop.drag(parent, handle, move);
    EXPECT_TRUE(desktop.pumpUntil([&] { return pixelsOf(destination) != before; }));

    std::string shape;
    double lastValue = 0;
    for (const Edit& edit : product->takeEdits()) {
        EXPECT_EQ(edit.parameter, quorel::paramPan);
        // Condenses the edits into a string in which a run of sets counts once: begin, set, set,
        // set, end gives "(=)". Two gestures would give "(=)(=)", and a set outside a gesture
        // would show up outside the brackets.
        if (edit.kind != Edit::Kind::set)
            shape += edit.kind == Edit::Kind::begin ? '(' : ')';
        else if (lastValue = edit.value; !shape.ends_with('='))
            shape += '=';
    }
    EXPECT_EQ(shape, product->hasGestures() ? "(=)" : "=");
    EXPECT_GT(lastValue, 0.6);
    EXPECT_NEAR(product->parameter(quorel::paramPan), lastValue, 1e-4);
    product->closeEditor();
}

TEST_F(ProductEditor, OpensAndClosesDuringProcessingAndLeavesNothingBehind) {
    product->start(44100, 256);
    std::vector<std::wstring> classNames;
    {
        // The destructor asks the thread to stop and joins it at the end of this block, also when
        // an assertion returns early. Only after that may the product be destroyed, since the
        // thread uses it.
        const std::jthread audioThread([this](const std::stop_token& stop) {
            for (float left[256], right[256]; !stop.stop_requested(); Sleep(1)) {
                // Processing is in place and overwrites the buffers, so they are filled again
                // before each block.
                std::ranges::fill(left, 0.25f);
                std::ranges::fill(right, -0.5f);
                product->process({left, right}, {left, right}, 256);
            }
        });
        for (int round = 0; round < 3; ++round) {
            // A failed assertion inside `open` only returns from `open`. The macro makes it end
            // the test too.
            ASSERT_NO_FATAL_FAILURE(open());
            wchar_t name[64];
            // The name has to be taken while the window exists. It is looked up again after the
            // module has gone.
            classNames.emplace_back(name, GetClassNameW(desktop.childOf(parent), name, 64));
            EXPECT_TRUE(product->loadState(product->saveState()));
            desktop.pumpTicks(3);
            product->closeEditor();
            EXPECT_EQ(desktop.childOf(parent), nullptr);
        }
    }
    product.reset();
    desktop.pumpTicks(3); // A timer that outlived the module would now call into nothing.
    for (WNDCLASSW found; const std::wstring& name : classNames)
        EXPECT_FALSE(GetClassInfoW(GetModuleHandleW(nullptr), name.c_str(), &found));
}

/// A process has only about a thousand of these for all its plug-ins.
int freeThreadLocalSlots() {
    // Counts by taking slots until the system has no more and then giving all of them back, so a
    // call leaves the number of free slots as it was.
    std::vector<DWORD> slots;
    for (DWORD slot = TlsAlloc(); slot != TLS_OUT_OF_INDEXES; slot = TlsAlloc())
        slots.push_back(slot);
    std::ranges::for_each(slots, TlsFree);
    return int(slots.size());
}

TEST_F(ProductEditor, LoadingTheModuleAgainAndAgainUsesUpNoThreadLocalSlot) {
    const auto useAndUnload = [this] {
        // The fixture has already made the product for the first round. Later rounds find the
        // pointer empty, because each round destroys its product before it counts.
        if (!product)
            product = hostProduct();
        playScene(*product, 0);
        open();
        product->closeEditor();
        product.reset();
        return freeThreadLocalSlots();
    };
    const int afterFirstUse = useAndUnload(); // The system's own libraries take theirs on first use.
    // A slot lost with each load would make the count drop by one in every round.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(useAndUnload(), afterFirstUse);
}

} // namespace
} // namespace product
