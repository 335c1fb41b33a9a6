#include "tests/glyphterm/reference_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace glyphterm {
namespace {

using vanta::box2i;

/// A console with an output image, whose rows are one pixel longer than it is wide.
struct Display {
    Display(vanta::vec2i grid, vanta::vec2i size, const GT_Options& options) {
        console.size(grid.x, grid.y);
        console.options(options);
        resize(size);
    }

    void resize(vanta::vec2i newSize) {
        size = newSize;
        pixels = std::vector<Color>(std::size_t(size.x + 1) * size.y);
        console.setOutput({pixels.data(), size.x, size.y, std::ptrdiff_t(size.x + 1) * 4});
    }

    Color at(int x, int y) const { return pixels[y * (size.x + 1) + x]; }

    /// Renders, and returns the rectangle that was announced.
    box2i update() {
        const box2i rect = console.getUpdateRect();
        console.render();
        return rect;
    }

    GT_Console console;
    vanta::vec2i size;
    std::vector<Color> pixels;
};

constexpr GT_Options incremental = {.blendMode = BlendMode::copy, .incrementalOutput = true};

GT_Options with(const std::function<void(GT_Options&)>& change) {
    GT_Options options = incremental;
    change(options);
    return options;
}

TEST(Rendering, FollowsTheFormulaOfEachEffect) {
    const struct {
        const char* name;
        vanta::vec2i size;
        GT_Options options;
        double tolerance = 1; // Floats against doubles, and then truncated.
    } cases[] = {
        {"plain", {70, 41}, with([](auto& o) { o.glowForeground = false; }), 0},
        {"cut", {21, 13}, with([](auto& o) { o.glowAmount = 0; }), 0},
        {"aligned", {45, 30}, with([](auto& o) {
             o.halign = Alignment::end, o.valign = Alignment::start, o.outerColor = 3;
         })},
        {"video, odd size", {67, 35}, with([](auto& o) { o.crtEffect = true, o.glowAmount = 0; }), 0},
        {"video to the edges", {31, 15}, with([](auto& o) { o.crtEffect = true, o.glowAmount = 0; }), 0},
        {"glow", {70, 41}, with([](auto& o) { o.glowNoiseAmount = 3; })},
        {"widest glow", {128, 64}, with([](auto& o) { o.glowBackground = true, o.glowNoise = false; })},
        {"margin glow", {50, 30}, with([](auto& o) {
             o.outerGlow = true, o.outerColor = 12, o.glowScale = 0.5f;
         })},
        {"vignette", {70, 41}, with([](auto& o) {
             o.vignette = true, o.vignetteCenterX = 0.2f, o.vignetteRadius = 0.8f;
         })},
        {"tone map", {70, 41}, with([](auto& o) {
             o.tonemap = o.crtEffect = o.vignette = true, o.glowAmount = 1.5f;
         })},
    };
    for (const auto& c : cases) {
        Display display({4, 2}, c.size, c.options);
        display.console.setPalette(PALETTE_DATA[4]);
        display.console.printMarkup(
            "<shiny><lred>A<on_blue><yellow>█▒</></></></><b>g<u><lcyan>┼<on_green>?");
        display.console.cell(3, 1) = {U'▞', 0x9C, style::plain};
        display.console.render();

        const ReferenceRenderer reference(display.console, c.options, c.size.x, c.size.y);
        double worst = 0;
        for (int y = 0; y < c.size.y; ++y) {
            for (int x = 0; x < c.size.x; ++x) {
                const auto expected = reference.at(x, y);
                const auto actual = ReferenceRenderer::channelsOf(display.at(x, y));
                for (int channel = 0; channel < 4; ++channel)
                    worst = std::max(worst, std::abs(actual[channel] - expected[channel]));
            }
        }
        EXPECT_LE(worst, c.tolerance) << c.name;
    }
}

TEST(Rendering, BlendsOverTheOutputByAlpha) {
    Display display({3, 1}, {24, 8}, {});
    display.console.setPalette({Color{9, 9, 9, 0}, Color{200, 100, 0, 255}, Color{255, 0, 0, 51}});
    display.console.cell(1, 0).color = 0x10;
    display.console.cell(2, 0).color = 0x20;
    std::ranges::fill(display.pixels, Color{0, 100, 255, 255});
    display.console.render();
    EXPECT_EQ(display.at(0, 0), (Color{0, 100, 255, 255}));
    EXPECT_EQ(display.at(8, 0), (Color{200, 100, 0, 255}));
    EXPECT_EQ(display.at(16, 0), (Color{51, 80, 204, 214}));
    EXPECT_EQ(display.console.getUpdateRect(), box2i(0, 0, 24, 8)); // as the output is not incremental
}

TEST(Rendering, RedoesOnlyTheChangedCellsAndTheirGlow) {
    // Twice enlarged behind a margin of 44 pixels, with a glow of 20.
    Display display({32, 20}, {600, 320}, with([](auto& o) { o.blinkPeriodMs = 1000; }));
    GT_Console& console = display.console;
    const auto print = [&] {
        console.clear();
        console.setCursor(10, 5);
        console.printMarkup("<orange>a</orange> <blink>█</blink>");
    };
    print();
    EXPECT_EQ(display.update(), box2i(0, 0, 600, 320));
    print();
    EXPECT_TRUE(display.update().empty());

    Palette palette = console.palette();
    palette[3].g = 1;
    console.setPalette(palette);
    EXPECT_EQ(display.update(), box2i(184, 60, 240, 116));

    console.updateBlink(0.45);
    EXPECT_TRUE(display.update().empty());
    console.updateBlink(0.1);
    EXPECT_EQ(display.update(), box2i(216, 60, 272, 116));
    EXPECT_EQ(display.at(240, 85), palette[0]);
    console.updateBlink(0.5);
    console.updateBlink(0);
    display.update();
    EXPECT_EQ(display.at(240, 85), palette[8]);

    EXPECT_EQ(console.cellAt({44, 0}), (vanta::vec2i{0, 0}));
    EXPECT_EQ(console.cellAt({555, 319}), (vanta::vec2i{31, 19}));
    EXPECT_FALSE(console.cellAt({43, 0}) || console.cellAt({556, 0}));
}

TEST(Rendering, IncrementalEqualsFullAfterAnyChange) {
    std::mt19937 engine(1);
    const auto below = [&](int limit) { return int(engine() % unsigned(limit)); };
    GT_Options options = with([](auto& o) { o.crtEffect = o.vignette = true, o.glowScale = 0.3f; });
    Display display({5, 3}, {91, 53}, options);
    GT_Console& console = display.console;
    bool blinkedOff = false;

    const std::function<void()> changes[] = {
        [&] { display.resize({below(100), below(60)}); },
        [&] { display.resize(display.size + vanta::vec2i{1, 0}); },
        [&] { console.size(3 + below(3), 2 + below(2)); },
        [&] { console.size(console.columns(), console.rows()); },
        [&] {
            Palette palette = console.palette();
            palette[below(4)] = PALETTE_DATA[below(16)][below(16)];
            console.setPalette(palette);
        },
        [&] {
            console.updateBlink(0.6);
            console.updateBlink(0);
            blinkedOff = !blinkedOff;
        },
        [&] { options.glowScale = float(below(3)) * 0.3f; },
        [&] { options.glowBackground = !options.glowBackground; },
        [&] { options.outerGlow = !options.outerGlow, options.outerColor = std::uint8_t(below(2)); },
        [&] { options.halign = Alignment(below(3)); },
        [&] { options.crtEffect = !options.crtEffect; },
        [&] { options.vignetteAmount = float(below(4)) / 4; },
    };
    for (int step = 0; step < 1000; ++step) {
        if (below(3) == 0)
            changes[below(std::size(changes))]();
        else
            console.cell(below(console.columns()), below(console.rows())) = {
                char32_t(0x2580 + below(32)), packColors(below(4), below(4)), std::uint8_t(below(16))};
        console.options(options);
        if (below(4) == 0) {
            console.getUpdateRect(); // Asking must not use a change up.
            continue;
        }
        std::vector<Color> screen = display.pixels;
        const box2i rect = display.update();
        for (int y = rect.min.y; y < rect.max.y; ++y)
            for (int x = rect.min.x; x < rect.max.x; ++x)
                screen[y * (display.size.x + 1) + x] = display.at(x, y);

        Display fresh({console.columns(), console.rows()}, display.size, options);
        fresh.console.setPalette(console.palette());
        fresh.console.updateBlink(blinkedOff ? 0.6 : 0);
        for (int row = 0; row < console.rows(); ++row)
            for (int column = 0; column < console.columns(); ++column)
                fresh.console.cell(column, row) = console.cell(column, row);
        fresh.console.render();
        ASSERT_TRUE(display.pixels == fresh.pixels) << "step " << step;
        ASSERT_TRUE(screen == fresh.pixels) << "a change lies outside the update rectangle at step " << step;
    }
}

} // namespace
} // namespace glyphterm
