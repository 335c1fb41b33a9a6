/*
 * Checks text layout, measuring and drawing with a real font file that the fixture loads for each
 * test. Layout yields one positioned box per code point, and the drawing tests compare the pixels
 * actually written with those boxes. Alpha serves as the trace of a write, because drawing sets it
 * across a glyph's whole box, even where there is no ink. The numeric expectations are tied to the
 * metrics of this one face.
 */
#include "tests/support/pixels.h"
#include "vanta/core/file.h"
#include "vanta/graphics/font.h"

#include <gtest/gtest.h>

#include <thread>

namespace vanta {
namespace {

using namespace testing_support;

constexpr RGBA white{255, 255, 255, 255};

class Text : public testing::Test {
protected:
    std::vector<CharacterPosition> layOut(std::string_view text, float size, float spacing = 0,
                                          float x = 0) const {
        std::vector<CharacterPosition> characters;
        font.iterateCharacterPositions(text, size, spacing, x, 0, [&](auto& c) { characters.push_back(c); });
        return characters;
    }

    // Must stay declared before the font: members are initialised in order, and the font is built
    // from a span of these bytes.
    Vec<std::uint8_t> bytes = readFile(FONT_PATH).value();
    const Font font{bytes.span()};
};

/// The box around the pixels whose alpha was written.
box2i touchedArea(const OwnedImage<RGBA>& image) {
    box2i area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y).a != 0)
                area = area.expand(box2i::rectangle(x, y, 1, 1));
    return area;
}

TEST_F(Text, IsLaidOutByTheMetricsOfTheFace) {
    // From the font's tables: ascent 2132, descent -600; "H" spans (140, 0) to (1279, 1440) and advances
    // 1419; "x" spans (20, 0) to (1070, 1080); "A" advances 1317 and "V" starts at 10.
    constexpr float quarterScale = (2132 + 600) / 4.0f;
    // At this size one font unit is a quarter pixel, since size maps to ascent minus descent. The
    // pen for "x" stands at 1419 / 4 + 3 = 357.75, which splits into whole pixel 357 and xShift
    // 0.75. Its box grows outwards to whole pixels: 357.75 + 5 gives 362, and 357.75 + 267.5 =
    // 625.25 gives 626.
    const auto characters = layOut("Hx", quarterScale, 3);
    EXPECT_EQ(characters.at(0).box, box2i(35, -360, 320, 0));
    EXPECT_EQ(characters.at(1).box, box2i(362, -270, 626, 0));
    EXPECT_EQ(characters.at(1).glyph.xShift, 0.75f);
    EXPECT_EQ(font.xHeight(quarterScale), 270);
    // The right side is an integer division, 331, which is where "V" would begin without kerning;
    // any smaller value shows that the pair was pulled together.
    EXPECT_LT(layOut("AV", quarterScale).at(1).box.min.x, (1317 + 10) / 4) << "kerning";
}

TEST_F(Text, CountsCodePointsAndReplacesBrokenOnes) {
    std::u32string codePoints;
    // The degree sign takes two bytes in UTF-8 but must advance the index by one. The lone byte
    // 0xFF can never occur in UTF-8 and has to come out as a single U+FFFD with a visible box.
    for (const CharacterPosition& character : layOut("5° \xFFµ", 20)) {
        EXPECT_EQ(character.index, int(codePoints.size()));
        EXPECT_EQ(character.box.empty(), character.glyph.codePoint == ' ');
        codePoints += character.glyph.codePoint;
    }
    EXPECT_TRUE(codePoints == U"5° \uFFFDµ");
    EXPECT_GT(font.measureText("H  ", 40, 0).max.x, font.measureText("H", 40, 0).max.x + 4) << "spaces count";
}

TEST_F(Text, IsAlignedByItsMeasuredBox) {
    const box2i measured = font.measureText("Hg", 40, 2);
    const vec2i middle = (measured.min + measured.max) / 2;
    const struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        vec2i origin;
    } cases[] = {
        {HorizontalAlignment::left, VerticalAlignment::baseline, {50, 50}},
        {HorizontalAlignment::center, VerticalAlignment::center, {50 - middle.x, 50 - middle.y}},
        {HorizontalAlignment::left, VerticalAlignment::top, {50, 50 - measured.min.y}},
    };
    // The origin is where the baseline start should land for a text placed at (50, 50). For top
    // alignment measured.min.y is negative, as y grows downwards, so subtracting it moves the
    // baseline below 50.
    for (const auto& c : cases) {
        OwnedImage<RGBA> image(100, 100);
        fillText(image, font, "Hg", 40, 2, white, 50, 50, c.horizontal, c.vertical);
        EXPECT_EQ(touchedArea(image), measured.translate(c.origin));
    }
}

TEST_F(Text, BlendsItsInkAndSparesThePaperAroundIt) {
    auto image = flatImage<RGBA>(80, 80, {0, 200, 0, 9});
    fillText(image, font, "", 80, 0, white, 40, 40);
    EXPECT_EQ(image.at(40, 40), (RGBA{0, 200, 0, 9}));
    fillText(image, font, "H", 80, 0, white, 40, 40);
    EXPECT_EQ(image.at(40, 40), (RGBA{254, 254, 254, 255})) << "the bar";
    // No ink falls here, so the colour stays, yet alpha rises from 9 to 255 because the pixel lies
    // inside the glyph's box. touchedArea depends on this.
    EXPECT_EQ(image.at(40, 28), (RGBA{0, 200, 0, 255})) << "between the stems";
}

TEST_F(Text, GlyphsAreRenderedOncePerPhase) {
    const auto pixelsAt = [&](float x) { return font.coverageOf(layOut("o", 20, 0, x)[0]).pixels; };
    EXPECT_EQ(layOut("o", 20, 0, 10.52f)[0].glyph.xShift, 0.5f);
    EXPECT_NE(pixelsAt(10), pixelsAt(10.5f));
    // Only the fraction of the position matters: 10.5 and 73.52 both settle on the shift 0.5 and
    // share their coverage, whereas 10 has the shift 0.
    EXPECT_EQ(pixelsAt(10.5f), pixelsAt(73.52f));
}

TEST_F(Text, TilesDrawnByThreadsEqualTheWhole) {
    const auto draw = [&](ImageRef<RGBA> image, vec2i corner) {
        // Subtracting the tile's corner puts the text at the same place of the whole picture.
        // Corners are whole numbers, so the fractions .25 and .5, and with them the glyph shifts,
        // stay equal in every tile.
        fillText(image, font, "Stereo 45°", 30, 0.3f, white, 50.25f - float(corner.x),
                 20.5f - float(corner.y));
    };
    OwnedImage<RGBA> tiled(100, 40);
    {
        // The threads share one const font but write to tiles that do not overlap. The enclosing
        // block ends by destroying the vector, which joins them before the pixels are compared.
        std::vector<std::jthread> threads;
        for (const box2i tile : {box2i(0, 0, 43, 19), box2i(43, 0, 100, 19), box2i(0, 19, 100, 40)})
            threads.emplace_back(draw, tiled.view().cropped(tile), tile.min);
    }
    OwnedImage<RGBA> whole(100, 40);
    draw(whole, {0, 0});
    // Guards the comparison below, which two blank images would pass as well.
    EXPECT_GT(touchedArea(whole).width(), 90);
    EXPECT_EQ(countDifferentPixels(tiled.view(), whole.view()), 0);
}

// The assertion runs its statement in a child process, so the test program outlives the exit.
// GoogleTest runs suites whose name ends in DeathTest before the others, while few threads exist.
TEST(FontDeathTest, DataThatIsNoFontEndsTheProcess) {
    const std::uint8_t junk[64] = {1, 2, 3};
    EXPECT_DEATH(Font{junk}, "");
}

} // namespace
} // namespace vanta
