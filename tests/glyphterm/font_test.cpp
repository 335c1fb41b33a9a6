#include "glyphterm/font.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glyphterm {
namespace {

TEST(Font, HasTheShapesThatPicturesAndFramesRelyOn) {
    const std::pair<char32_t, Glyph> cases[] = {
        {U'A', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0}},
        {U'Ａ', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0}},
        {U'▒', {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
        {U'█', {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {U'▛', {0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xF0, 0xF0, 0xF0}},
        {U'─', {0, 0, 0, 0, 0xFF, 0, 0, 0}},
        {U'│', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10}},
        {U'┼', {0x10, 0x10, 0x10, 0x10, 0xFF, 0x10, 0x10, 0x10}},
        {U'┘', {0x10, 0x10, 0x10, 0x10, 0xF0, 0, 0, 0}},
        {U'☃', {0x78, 0xCC, 0x0C, 0x18, 0x30, 0, 0x30, 0}},
        {0x10041, NOT_DEF},
    };
    for (const auto& [codePoint, glyph] : cases)
        EXPECT_EQ(getGlyphData(codePoint), glyph) << std::hex << int(codePoint);
}

TEST(Font, DrawsEveryVisibleCharacterOfItsRangesAndNoOther) {
    using Range = std::pair<char32_t, char32_t>;
    const Range covered[] = {{0, 0xFF},        {0x390, 0x3CF},   {0x2020, 0x202F}, {0x2122, 0x2122},
                             {0x2190, 0x2199}, {0x2200, 0x226F}, {0x2300, 0x2321}, {0x23CE, 0x23CF},
                             {0x2500, 0x25FF}, {0x2630, 0x263F}, {0x2660, 0x266F}, {0x3000, 0x3000},
                             {0xFF00, 0xFF5E}};
    // Controls, spaces and unassigned code points.
    const Range invisible[] = {{0, 0x20},        {0x7F, 0xA0},     {0x3A2, 0x3A2},
                               {0x2028, 0x202F}, {0x3000, 0x3000}, {0xFF00, 0xFF00}};

    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const auto holds = [c](Range range) { return range.first <= c && c <= range.second; };
        // The font's own question mark has another shape than the one for what is missing.
        ASSERT_EQ(getGlyphData(c) != NOT_DEF, std::ranges::any_of(covered, holds)) << std::hex << int(c);
        ASSERT_EQ(getGlyphData(c) == Glyph{}, std::ranges::any_of(invisible, holds)) << std::hex << int(c);
    }
}

} // namespace
} // namespace glyphterm
