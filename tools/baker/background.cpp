/*
 * Paints the fixed background of the editor into one sheet, from the bottom layer up. Each part
 * follows much the same course: colour and finish, then height, then light on the edges. `bevel`
 * and `mould` are given absolute heights, while `raise` is given differences, so grain and
 * engraving come after the surface they alter. Later parts cover earlier ones, which is why
 * `background` draws the decks first and the header last.
 */
#include "tools/baker/designs.h"
#include "tools/baker/grain.h"
#include "tools/baker/house_style.h"

namespace baker {
namespace {

// Shared by the header and the decks that run beneath it, so that moving the edge moves both.
constexpr float headerBottom = 68;
constexpr float railRight = 110;
/// The right cheek mirrors the rail's edge, which centres the decks on the controls.
constexpr float cheekLeft = 2 * axis - railRight;
/// Far enough outside the picture that no bevel shows.
constexpr float bleed = 30;

/// A powder-coated plate with a chamfered edge.
void addPlate(Sheet& sheet, const Shape& plate, Color color, float height) {
    sheet.paint(plate, color);
    sheet.finish(plate, finishes::powderCoat);
    // The edge starts 1.4 below the plate's surface and reaches full height 1.6 units further in.
    // The grain is added to this height and so has to follow.
    sheet.bevel(plate, height - 1.4f, height, 1.6f);
    // The lamp's sheen, which picks out the grain, dies away towards the bottom.
    sheet.raise(plate, [](Spot s) { return (0.2f + 0.4f * s.p.y / editorSize.y) * beadBlasted(s.p); });
    sheet.lightEdge(plate, 1.2f, 0.9f);
}

/// A countersunk screw with a hexagon socket.
void addScrew(Sheet& sheet, Point center, float surface, float angle) {
    const Shape seat = disc(center, 6), head = disc(center, 4.7f);
    // Six samples around the full turn give corners 60 degrees apart, hence a hexagon.
    const Shape socket = polygon({trace([&](float t) { return center + polar(2.4f, angle + 360 * t); }, 6)});
    // A negative strength is used for edges that sink into the surface, a positive one for edges
    // that stand out.
    sheet.lightEdge(seat.grown(0.8f), 0.8f, -0.8f);
    sheet.paint(seat, palette::gap);
    sheet.bevel(seat, surface, surface - 1.2f, 1);
    sheet.paint(head, palette::darkChrome);
    sheet.finish(head, finishes::satin);
    // The head rises to `surface`, level with the plate, inside a seat 1.2 deep; the ring between
    // the radii 4.7 and 6 stays visible as a gap.
    sheet.bevel(head, surface - 1, surface, 1.6f);
    sheet.lightEdge(head, 1, 0.7f);
    sheet.paint(socket, palette::gap);
    sheet.bevel(socket, surface, surface - 1, 0.8f);
}

/// Cuts a shape into the surface and fills it with enamel.
void engrave(Sheet& sheet, const Shape& shape, Color enamel, float depth) {
    sheet.paint(shape, enamel);
    // The cut starts 0.3 outside the outline and reaches full depth 0.9 further in, so the wall
    // slopes. At the outline itself it is about a quarter of the depth. Being a difference, it
    // works at any surface height.
    sheet.raise(shape.grown(0.3f), [=](Spot s) { return -depth * smoothstep(0, 0.9f, s.inset); });
}

/// A chamfered opening around something that the editor draws.
void addPocket(Sheet& sheet, const Shape& opening, float surface, float chamfer, Color floor) {
    // The slope lies wholly outside the opening, which keeps its full size for what is drawn
    // there.
    const Shape mouth = opening.grown(chamfer);
    sheet.bevel(mouth, surface, surface - chamfer * 0.8f, chamfer);
    sheet.lightEdge(mouth, chamfer, -0.45f);
    sheet.paint(opening, floor);
    sheet.finish(opening, finishes::matte);
}

void addDecks(Sheet& sheet) {
    // Starts 30 units above the header's lower edge, where the header later hides its bevel. The
    // deck begins at 111 and the rail ends at 109, which leaves a dark groove of 2 units.
    const Shape upper = box({railRight + 1, headerBottom - bleed}, {cheekLeft - 1, barTop - 1});
    const Shape lower = box({railRight + 1, barTop}, {cheekLeft - 1, editorSize.y + bleed});
    addPlate(sheet, upper, palette::deck, level::upperDeck);
    addPlate(sheet, lower, palette::deck, level::lowerDeck);
    // A pool of lamplight on each deck.
    sheet.lighten(upper, [](Spot s) { return 15 * bell(s.p.x - axis, 400) * bell(s.p.y - 190, 260) - 8; });
    // The constant taken off at the end darkens the deck where the pool has faded out.
    sheet.lighten(lower, [](Spot s) { return 23 * bell(s.p.x - axis, 420) * bell(s.p.y - 440, 190) - 10; });

    constexpr float margin = 18;
    // The last argument turns the socket. A hexagon looks the same after 60 degrees, so the four
    // angles are kept below that and differ.
    addScrew(sheet, {railRight + margin, headerBottom + margin + 2}, level::upperDeck, 10);
    addScrew(sheet, {cheekLeft - margin, headerBottom + margin + 2}, level::upperDeck, 38);
    addScrew(sheet, {railRight + margin, barTop - margin}, level::upperDeck, 52);
    addScrew(sheet, {cheekLeft - margin, barTop - margin}, level::upperDeck, 21);

    const Shape bar = box({railRight + 1, barTop}, {cheekLeft - 1, barBottom});
    // Cast before the bar is milled, so that the bar covers the part beneath itself.
    sheet.castShadow(bar, 2, 5, 0.6f);
    millAluminium(sheet, bar);
}

void addRail(Sheet& sheet, const Typefaces& faces) {
    const float bottom = editorSize.y + bleed;
    // Starts at 0 without a bleed, since the header covers the top of both side plates.
    addPlate(sheet, box({-bleed, 0}, {railRight - 1, bottom}), palette::chassis, level::chassis);
    addPlate(sheet, box({cheekLeft + 1, 0}, {editorSize.x + bleed, bottom}), palette::chassis,
             level::chassis);

    // The mode display is a lamp: a little of its light leaks out around it.
    const Shape display = box({8.4f, 192}, {101.7f, 432}, 31.1f);
    const Shape bezel = display.grown(3.4f);
    sheet.castShadow(bezel, 1, 2.5f, 0.8f);
    sheet.paint(bezel, palette::darkChrome);
    sheet.finish(bezel, finishes::polished);
    sheet.mould(bezel, [](Spot s) { return level::chassis + 1.2f * bell(s.inset - 1.4f, 1.4f); });
    sheet.paint(display.grown(1.3f), palette::gap);
    sheet.finish(display.grown(1.3f), finishes::matte);
    // Drawn 1.5 inside the display on a dark shape 1.3 outside it, which leaves a ring of 2.8
    // between lamp and bezel.
    sheet.paint(display.grown(-1.5f), palette::coral);
    sheet.glow(display.grown(-1.5f), 0.4f);

    // The centre line of the display: (8.4 + 101.7) / 2 = 55.05.
    constexpr float middle = 55;
    engrave(sheet, faces.bold.text("MODE", {middle, 175}, {11.5f, 3, Anchor::center}), palette::sage, 0.2f);
    addScrew(sheet, {middle, 570}, level::chassis, 25);
}

/// Rows of holes that open out from left to right, like a sound being panned.
void addGrille(Sheet& sheet) {
    constexpr int columns = 27, rows = 5;
    constexpr float pitch = 8, right = 704;
    for (int row = 0; row < rows; ++row) {
        // Columns count half pitches. Even rows take 0, 2, 4 and so on, odd rows 1, 3, 5, so both
        // have 27 holes and odd rows are shifted by 4 units. With rows 8 * 0.866 = 6.93 apart,
        // neighbouring holes are equally spaced.
        for (int column = row % 2; column < 2 * columns; column += 2) {
            const float along = float(column) / (2 * columns);
            // Column 0 is at the right end, so `along` grows leftwards while the holes shrink and
            // fade.
            const Point center{right - float(column) * pitch / 2,
                               34 + float(row - rows / 2) * pitch * 0.866f};
            const Shape hole = disc(center, std::lerp(2.2f, 0.55f, along));
            sheet.lightEdge(hole.grown(0.8f), 0.8f, -0.35f * (1 - along));
            // Full ink up to 0.55 of the way; at the last column, 53 / 54, about 9 percent is
            // left.
            sheet.paint(hole, palette::ink, 1 - smoothstep(0.55f, 1.08f, along));
            sheet.raise(hole.grown(0.6f),
                        [=](Spot s) { return -0.6f * (1 - along) * smoothstep(0, 1.2f, s.inset); });
        }
    }
}

void addHeader(Sheet& sheet, const Typefaces& faces) {
    const Shape header = box({-bleed, 0}, {editorSize.x + bleed, headerBottom});
    sheet.castShadow(header, 3, 12, 0.7f);
    // One unit larger than the header, so a dark line remains along its lower edge.
    sheet.paint(header.grown(1), palette::gap);
    sheet.paint(header, palette::coral);
    sheet.finish(header, finishes::anodised);
    sheet.bevel(header, level::header - 2, level::header, 2.4f);
    sheet.raise(header, [](Spot s) { return 0.1f * brushed(s.p); });
    // Falls from 1.02 at the top to 0.95 at the lower edge.
    sheet.tone(header, [](Spot s) { return 1.02f - 0.07f * s.p.y / headerBottom; });
    sheet.lightEdge(header, 2, 0.3f);

    engrave(sheet, wordmark(faces, {72, 45}), palette::ink, 0.5f);
    engrave(sheet, faces.bold.text("2", {190, 45}, {32.5f}), palette::ink, 0.5f);
    engrave(sheet, faces.bold.text("CORVEX ZAZIRA", {292, 31.5f}, {12, 1.9f}), palette::ink, 0.15f);
    engrave(sheet, faces.semibold.text("Stereo panning processor", {292, 46}, {11.5f, 0.1f}),
            palette::ink * 1.8f, 0.1f);
    addGrille(sheet);

    const Shape consoleButton = box({8, 8}, {60, 60}, 13);
    const Shape meters = box({726, 6.5f}, {805, 61.5f}, 6);
    addPocket(sheet, consoleButton, level::header, 1.2f, palette::coral * 0.6f);
    addPocket(sheet, meters, level::header, 1.6f, palette::gap);

    const Point power{883.2f, 34};
    addPocket(sheet, disc(power, 25.5f), level::header, 1.4f, palette::ink);
    // Smaller than its pocket by 1.3, which leaves a ring of ink around the button.
    const Shape button = disc(power, 24.2f);
    sheet.paint(button, palette::coral);
    sheet.finish(button, finishes::anodised);
    sheet.mould(button, [&](Spot s) {
        const float radius = length(s.p - power);
        // A shallow dish: 1.5 below the header in the middle and rising with the square of the
        // radius. Near the edge, at 24.2, that adds about 3.05, and the last 2.2 units round it
        // off by up to 1.6, so the rim ends almost level with the header.
        return level::header - 1.5f + 2.6f * radius * radius / 500 - 1.6f * smoothstep(2.2f, 0, s.inset) +
               0.04f * spun(s.p - power);
    });
    sheet.lightEdge(button, 1.6f, 0.3f);
}

} // namespace

Sheet background(const Typefaces& faces) {
    Sheet sheet({1860, 1200}, {0, 0}, editorSize);
    sheet.paint(sheet.whole(), palette::gap);
    sheet.finish(sheet.whole(), finishes::matte);
    // Lies below the lower deck, so the grooves between the plates have depth as well as a dark
    // colour.
    sheet.mould(sheet.whole(), [](Spot) { return level::lowerDeck - 1.5f; });
    addDecks(sheet);
    addRail(sheet, faces);
    addHeader(sheet, faces);
    return sheet;
}

} // namespace baker
