/*
 * Paints one sheet with a tile for each pan mode: its number, its pictogram and its label, all
 * placed from the middle of the tile's upper edge. The grid comes from the editor's own atlas
 * header, so both sides agree on where a mode lies.
 */
#include "quorel/gui/mode_atlas.h"
#include "quorel/model/pan_mode.h"
#include "tools/baker/designs.h"
#include "tools/baker/house_style.h"
#include "tools/baker/pictograms.h"

#include <string>

namespace baker {
namespace {

using quorel::atlas::columns;
using quorel::atlas::rows;

constexpr vanta::vec2i tilePixels{196, 504};
/// As the menu shows a tile.
constexpr Point tileSize{81, 208};

/// `top` is the middle of the tile's upper edge.
void addTile(Sheet& sheet, const Typefaces& faces, int mode, Point top) {
    // Modes count from 0 and the printed numbers from 1, in two digits: mode 8 gives "09" and mode
    // 9 gives "10".
    const std::string number = (mode < 9 ? "0" : "") + std::to_string(mode + 1);
    sheet.paint(faces.bold.text(number, top + Point{0, 22}, {11, 1, Anchor::center}), palette::ink, 0.7f);

    for (const Mark& mark : pictogram(mode))
        sheet.paint(mark.shape.moved(top + Point{0, 88}), palette::ink, mark.weight);

    // One word to a line.
    constexpr TextStyle style{15.5f, 0, Anchor::center};
    const std::string_view name = quorel::PAN_MODE_LABELS[std::size_t(mode)];
    // Only the first space splits the label. Without one, the first substr takes the whole name
    // and the second line is left out.
    const std::size_t space = name.find(' ');
    sheet.paint(faces.bold.text(name.substr(0, space), top + Point{0, 168}, style).grown(0.1f), palette::ink);
    if (space != std::string_view::npos)
        sheet.paint(faces.bold.text(name.substr(space + 1), top + Point{0, 185}, style).grown(0.1f),
                    palette::ink);
}

} // namespace

Sheet modeAtlas(const Typefaces& faces) {
    Sheet sheet({columns * tilePixels.x, rows * tilePixels.y}, {0, 0},
                {columns * tileSize.x, rows * tileSize.y});
    for (int mode = 0; mode < quorel::numPanModes; ++mode) {
        // With tiles of 1 by 1 the corner is simply a column and a row. Adding half a column finds
        // the middle: column 2 gives x 202.5.
        const vanta::vec2i cell = quorel::atlas::tileOf(mode, {1, 1}).min;
        addTile(sheet, faces, mode, {(float(cell.x) + 0.5f) * tileSize.x, float(cell.y) * tileSize.y});
    }
    return sheet;
}

} // namespace baker
