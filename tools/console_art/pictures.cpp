#include "tools/console_art/pictures.h"

#include "glyphterm/cell.h"

#include <cmath>
#include <string_view>

namespace console_art {
namespace {

using glyphterm::GT_Image;
using Lines = std::initializer_list<std::u32string_view>;

constexpr int columns = 32;
constexpr int rows = 20;

/// Palette entries, by what they look like in our theme.
enum Tone {
    night = 0,
    brick = 1,
    pine = 2,
    rust = 3,
    navy = 4,
    sage = 8,
    ember = 9,
    lime = 10,
    coral = 11,
    mist = 14
};

using Tones = std::initializer_list<Tone>;

/// One layer in the making; it starts transparent.
class Sheet {
public:
    /// Keeps the cell's background.
    void put(int x, int y, char32_t glyph, Tone tone) {
        GT_Image::Cell& cell = at(x, y);
        cell = {glyph, glyphterm::packColors(tone, glyphterm::GT_Cell{cell.glyph, cell.color}.background())};
    }

    /// The same cell on both sides of the centre line.
    void putMirrored(int x, int y, char32_t glyph, Tone tone) {
        put(x, y, glyph, tone);
        put(columns - 1 - x, y, glyph, tone);
    }

    void putOver(int x, int y, char32_t glyph, Tone tone, Tone background) {
        at(x, y) = {glyph, glyphterm::packColors(tone, background)};
    }

    /// Spaces leave the sheet as it is.
    void stamp(int x, int y, Tone tone, Lines lines) {
        for (const std::u32string_view line : lines) {
            for (std::size_t i = 0; i < line.size(); ++i)
                if (line[i] != U' ')
                    put(x + int(i), y, line[i], tone);
            ++y;
        }
    }

    GT_Image::Layer finish() { return std::move(layer_); }

private:
    GT_Image::Cell& at(int x, int y) { return layer_.cells[y * columns + x]; }

    GT_Image::Layer layer_{columns, rows, vanta::Vec<GT_Image::Cell>(std::size_t(columns) * rows)};
};

/// The part of a disc on the centre line that stands above row `horizon`, in one band of colour for each row
/// from the horizon up. Lengths are in cells.
void drawSun(Sheet& sheet, int horizon, double centerY, double radius, Tones bands) {
    // By the quarters of a cell that the disc covers: 1 top left, 2 top right, 4 bottom left, 8 bottom right.
    constexpr std::u32string_view edges = U"   ▀ ▌ █  ▐█▄███";
    int y = horizon;
    for (const Tone band : bands) {
        --y;
        for (int x = 0; x < columns; ++x) {
            const auto covers = [&](double dx, double dy) {
                return int(std::hypot(x + dx - columns / 2.0, y + dy - centerY) < radius);
            };
            const char32_t glyph = edges[covers(0.25, 0.25) + 2 * covers(0.75, 0.25) +
                                         4 * covers(0.25, 0.75) + 8 * covers(0.75, 0.75)];
            if (glyph == U'█')
                sheet.putOver(x, y, U' ', night, band);
            else if (glyph != U' ')
                sheet.put(x, y, glyph, band);
        }
    }
}

/// A silhouette, which shows only where there is light behind it.
void drawRaven(Sheet& sheet) {
    // clang-format off
    sheet.stamp(10, 4, night, {
        U"     ▄██▄▄ ",
        U"    ▐████▀▀",
        U"    ████▌  ",
        U"   █████▌  ",
        U"  ██████   ",
        U" ▐████▀    ",
        U" ██▀ ││    ",
        U"▐▀   ││    ",
    });
    // clang-format on
    sheet.putOver(17, 5, U'∙', mist, night);
}

/// Bars of segments that stand on row `horizon`, from the frame inwards on both sides. `level` scales them.
void drawMeters(Sheet& sheet, int horizon, std::initializer_list<int> heights, Tones segments,
                double level = 1) {
    int x = 2;
    for (const int height : heights) {
        for (int i = 0; i < std::lround(height * level); ++i)
            sheet.putMirrored(x, horizon - 1 - i, U'▬', segments.begin()[i]);
        ++x;
    }
}

struct BootFrame {
    double sunY;
    double meterLevel;
    Tone signature;
};

constexpr BootFrame bootFrames[] = {
    {17.5, 0.1, night}, {15, 0.3, night},   {12.75, 0.5, navy},
    {11, 0.7, pine},    {9.75, 0.85, sage}, {9, 1, sage},
};

GT_Image::Layer draw(const BootFrame& frame) {
    constexpr int horizon = 12;
    Sheet sheet;
    drawSun(sheet, horizon, frame.sunY, 7.6,
            {brick, rust, coral, coral, ember, ember, ember, ember, ember, ember, ember});
    drawRaven(sheet);
    drawMeters(sheet, horizon, {2, 4, 7, 5, 8, 3}, {pine, pine, pine, lime, lime, lime, lime, mist},
               frame.meterLevel);
    sheet.stamp(2, horizon, lime, {U"▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"});
    // The title is printed on the background of the last cell, so this one must be on `night`.
    sheet.stamp(2, 17, frame.signature, {U"────── corvex  zazira ──────"});
    return sheet.finish();
}

} // namespace

GT_Image bootPicture() {
    GT_Image image;
    for (const BootFrame& frame : bootFrames)
        image.layers.pushBack(draw(frame));
    return image;
}

GT_Image menuPicture() {
    Sheet sheet;
    sheet.stamp(2, 5, sage, {U"L                          R"});
    sheet.stamp(3, 5, pine, {U"├──┼──┼──┼──  ──┼──┼──┼──┤"});
    sheet.stamp(15, 5, lime, {U"◄►"});

    constexpr int horizon = 17; // The line above the hint.
    sheet.stamp(13, horizon - 3, ember, {U" ▄██▄ ", U"▐████▌"});
    sheet.stamp(13, horizon - 1, coral, {U"██████"});
    drawMeters(sheet, horizon, {1, 1, 2, 3, 2, 3, 2, 2, 1, 1}, {pine, lime, mist});

    GT_Image image;
    image.layers.pushBack(sheet.finish());
    return image;
}

} // namespace console_art
