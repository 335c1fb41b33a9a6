#include "tools/baker/designs.h"
#include "tools/baker/grain.h"
#include "tools/baker/house_style.h"

namespace baker {
namespace {

/// Halfway between the dark red of a value and the white that it turns while edited.
constexpr Color backlight{186, 128, 100};

/// A backlit window, sunk into a deck. Its text is lit with it, and only reaches white with a share of the
/// sky.
void addReadout(Sheet& sheet, Point size, float surface, float mirror) {
    const Shape glass = centeredBox({}, size, 3.5f), gasket = glass.grown(1.6f), mouth = gasket.grown(1.2f);
    sheet.paint(mouth, palette::deck * 1.2f);
    sheet.bevel(mouth, surface, surface - 1, 1.2f);
    sheet.lightEdge(mouth, 1.2f, -1);
    sheet.paint(gasket, palette::gap);
    sheet.paint(glass, backlight);
    sheet.finish(glass, {1, mirror, 0});
    sheet.tone(glass, [=](Spot s) {
        return 0.84f + 0.18f * bell(s.p.x, size.x * 0.5f) + 0.015f * beadBlasted(s.p);
    });
    sheet.shadeRecess(glass, 1.5f, 3.5f, 0.5f);
}

} // namespace

void millAluminium(Sheet& sheet, const Shape& shape) {
    sheet.paint(shape, palette::aluminium);
    sheet.finish(shape, finishes::satin);
    sheet.bevel(shape, level::bar - 1.1f, level::bar, 1.5f);
    sheet.tone(shape, [](Spot s) { return 1 + 0.07f * brushed(s.p) - 0.002f * (s.p.y - barTop); });
    sheet.lightEdge(shape, 1.3f, 0.2f);
}

Sheet faderSlot() {
    Sheet sheet({1428, 141}, {712, 72});
    // The trail is 28 high. With two faders the ruler starts at 27, under this picture.
    const Shape slot = centeredBox({}, {692, 34}, 12), trim = slot.grown(3), mouth = trim.grown(2.6f);
    sheet.paint(mouth, palette::deck);
    sheet.bevel(mouth, level::upperDeck, level::upperDeck - 1.2f, 1.4f);
    sheet.lightEdge(mouth, 1.4f, -1);
    sheet.paint(trim.grown(1.2f), palette::gap);

    sheet.paint(trim, palette::darkChrome * 0.9f);
    sheet.finish(trim, finishes::polished);
    sheet.bevel(trim, level::upperDeck - 0.6f, level::upperDeck - 2.6f, 3);
    sheet.lightEdge(trim, 3, -0.4f);

    sheet.paint(slot, palette::chassis * 0.6f);
    sheet.finish(slot, finishes::matte);
    sheet.bevel(slot, level::upperDeck - 2.6f, 0.25f, 2);

    // The rod on which the cap rides.
    const Shape rod = centeredBox({}, {692, 5}) & slot;
    sheet.castShadow(rod.grown(-0.5f), 3, 3, 0.8f);
    sheet.paint(rod, palette::darkChrome * 0.75f);
    sheet.finish(rod, finishes::polished);
    sheet.mould(rod, [](Spot s) { return 1.8f - 0.2f * s.p.y * s.p.y; });
    sheet.tone(rod, [](Spot s) { return 0.5f + 0.9f * bell(s.p.y + 0.9f, 1.1f); });
    sheet.shadeRecess(slot, 4, 9, 0.85f);
    return sheet;
}

/// A tick for every 5 degrees of pan. With two faders it is drawn at half the height, so it has no figures.
Sheet ruler() {
    constexpr int ticksPerSide = 18;
    constexpr float travel = 316;
    Sheet sheet({1279, 89}, {-320, 0}, {320, 32});
    for (int i = -ticksPerSide; i <= ticksPerSide; ++i) {
        const bool major = i % 9 == 0;
        const float x = travel * float(i) / ticksPerSide, height = major ? 24 : i % 3 == 0 ? 15 : 9;
        const Shape tick = centeredBox({x, 4 + height / 2}, {major ? 2.2f : 1.5f, height}, 0.5f);
        sheet.paint(tick, i == 0 ? palette::coral : palette::sage, major ? 1 : 0.6f);
    }
    return sheet;
}

Sheet knobReadout() {
    Sheet sheet({226, 52}, {121.3f, 28});
    addReadout(sheet, {84, 22}, level::lowerDeck, 0.55f);
    return sheet;
}

Sheet faderReadout() {
    Sheet sheet({240, 70}, {126, 36});
    addReadout(sheet, {96, 29.5f}, level::upperDeck, 0.3f);
    sheet.flip(); // The editor shows it upside down.
    return sheet;
}

/// A tongue that grows out of the bar. The outer tabs are narrower when there are three, and their slanted
/// shoulders take the squeeze well. Beside a middle tab they are as wide as it, so all share one outline.
Sheet captionTab(vanta::vec2i pixels) {
    constexpr float halfWidth = 134, top = 349, bottom = 394, shoulder = 88, tip = 63;
    constexpr Point slant{3.1f, 5.1f}, round{7, 0};
    Sheet sheet(pixels, {-halfWidth, top}, {halfWidth, 397});
    const Point root{shoulder, barBottom}, corner{tip, bottom}, back{-slant.x, slant.y};
    Points outline = Path({2 * halfWidth, barTop})
                         .line({2 * halfWidth, barBottom})
                         .line(root + round)
                         .curve(root, root + back)
                         .line(corner - back)
                         .curve(corner, corner - round)
                         .points();
    for (std::size_t i = outline.size(); i-- > 0;)
        outline.push_back({-outline[i].x, outline[i].y});
    const Shape tongue = polygon({outline});
    sheet.castShadow(tongue, 0.5f, 2.5f, 0.8f);
    millAluminium(sheet, tongue);

    // A bend takes the tongue down towards the deck, and leaves the caption in the middle of the flat.
    const auto bend = [](Spot s) { return smoothstep(barBottom - 1.5f, barBottom + 9, s.p.y); };
    sheet.raise(tongue, [=](Spot s) { return -1.4f * bend(s); });
    sheet.tone(tongue, [=](Spot s) { return 1 - 1.3f * bend(s) * (1 - bend(s)); });
    sheet.fade([](Spot s) { return smoothstep(shoulder + 18, shoulder + 6, std::abs(s.p.x)); });
    return sheet;
}

} // namespace baker
