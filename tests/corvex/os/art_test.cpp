#include "corvex/os/art.h"

#include "glyphterm/font.h"
#include "tools/console_art/pictures.h"
#include "tools/console_art/xp_encoder.h"

#include <gtest/gtest.h>

#include <set>

namespace corvex {
namespace {

using namespace glyphterm;

TEST(ConsoleArt, IsUpToDateAndLeavesRoomForTheText) {
    const struct {
        vanta::Bytes file;
        GT_Image design;
        std::size_t layers;
        std::set<int> textRows;
    } cases[] = {
        {art::bootPicture(8), console_art::bootPicture(), 6, {14}},
        {art::menuPicture(8), console_art::menuPicture(), 1, {2, 3, 8, 9, 10, 11, 12, 13, 17, 18}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(std::ranges::equal(c.file, console_art::encodeXP(c.design, PALETTE_DATA[15])))
            << "run console_art assets/console";
        const GT_Image image = XPInterpreter().interpret(c.file, PALETTE_DATA[15]);
        ASSERT_EQ(image.layers.size(), c.layers);
        for (const GT_Image::Layer& layer : image.layers) {
            ASSERT_EQ(std::pair(layer.width, layer.height), std::pair(32, 20));
            for (int i = 0; i < 32 * 20; ++i) {
                const char32_t glyph = layer.cells[i].glyph;
                if (glyph != GT_Image::transparent) {
                    EXPECT_FALSE(c.textRows.contains(i / 32)) << "row " << i / 32;
                    EXPECT_NE(getGlyphData(glyph), NOT_DEF);
                }
            }
        }
    }
}

} // namespace
} // namespace corvex
