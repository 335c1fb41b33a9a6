#include "tools/baker/designs.h"
#include "tools/baker/grain.h"
#include "tools/baker/house_style.h"

#include <algorithm>

namespace baker {
namespace {

constexpr Color grip{54, 68, 58};
constexpr Color pointerRed{255, 140, 116};
constexpr Color turnedMetal{106, 116, 102};

/// The section of a knurl, over `phase` degrees: 0 on a ridge and 1 between two.
float groove(float phase) {
    return smoothstep(0.55f, -0.85f, std::cos(phase * degree));
}

/// The ring of ridges around a knob's cap.
void addKnurl(Sheet& sheet, float inner, float outer) {
    constexpr float ridges = 48;
    const auto valley = [](Point p) { return groove(angleOf(p) * ridges); };
    const auto flute = [=](Spot s) { return valley(s.p) * smoothstep(inner - 1, inner + 3, length(s.p)); };
    Shape knurl = disc({}, outer);
    knurl.distance = [=](Point p) { return length(p) - outer + 1.2f * valley(p); };
    sheet.paint(knurl, grip);
    sheet.tone(knurl, [=](Spot s) { return 1 - 0.62f * flute(s); });
    sheet.finish(knurl, {0.55f, 0.7f, 1});
    sheet.mould(knurl, [=](Spot s) {
        const float t = std::max((length(s.p) - inner) / (outer - inner), 0.0f);
        return level::top - 1.6f - 4.5f * t - 1.5f * t * t * t - 0.7f * flute(s);
    });
}

/// A cut filled with enamel, which shows a control's position.
void addIndex(Sheet& sheet, const Shape& line, Color enamel) {
    sheet.paint(line, enamel);
    sheet.finish(line, finishes::matte);
}

} // namespace

/// It turns, so nothing on it may know where the light is.
Sheet knob() {
    constexpr float trailRadius = 62.8f, wellRadius = 57.6f, gripRadius = 52.5f, rimRadius = 42,
                    capRadius = 39.6f;
    Sheet sheet({192, 192}, {136, 136});

    // The editor paints the value trail flat. This ring has no colour: it only rounds the trail into a lens.
    const Shape lens = disc({}, trailRadius).outline(9.4f);
    sheet.mould(lens,
                [](Spot s) { return level::lowerDeck + 1.3f * std::sin(s.inset / 4.7f * 90 * degree); });
    sheet.finish(lens, {0.7f, 0.3f, 0.5f});

    // The well hides the trail's inner edge, which is not quite concentric with the knob.
    const Shape well = disc({}, wellRadius);
    sheet.paint(well, palette::gap);
    sheet.paint(well.grown(-2), grip * 0.35f);
    sheet.finish(well, finishes::rubber);
    sheet.bevel(well.grown(-2), level::lowerDeck, level::lowerDeck + 2.5f, 2.5f);
    addKnurl(sheet, rimRadius, gripRadius);

    const Shape rim = disc({}, rimRadius);
    sheet.paint(rim.grown(0.7f), palette::gap);
    sheet.paint(rim, palette::steel * 1.15f);
    sheet.finish(rim, finishes::polished);
    sheet.bevel(rim, level::top - 1.4f, level::top, rimRadius - capRadius);

    // A shallow cone mirrors a ring of the sky, which gives the rays of turned metal at any angle of the
    // knob.
    const Shape cap = disc({}, capRadius);
    sheet.paint(cap, turnedMetal);
    sheet.tone(cap, [](Spot s) { return 1 + 0.045f * spun(s.p) - 0.3f * bell(s.inset, 0.8f); });
    sheet.finish(cap, {0.34f, 1, 0.25f});
    sheet.mould(cap, [](Spot s) { return level::top - 0.2f * s.inset; });

    const Shape tip = box({-2.1f, -gripRadius}, {2.1f, -rimRadius - 1}, 1);
    addIndex(sheet, stroke({{0, -15}, {0, -rimRadius}}, 3.8f) | tip.grown(0.9f), palette::gap);
    addIndex(sheet, tip, pointerRed);
    // Level, so that it is as bright when it points down as when it points up.
    sheet.mould(tip.grown(1), [](Spot) { return level::top - 1.6f; });
    return sheet;
}

Sheet faderCap() {
    // The slot runs 4 above the middle of the picture. The cap is wide enough to hide the end of a trail
    // that, with two faders, falls 21 short of its middle.
    Sheet sheet({192, 192}, {-56, -52}, {56, 60});
    const Shape body = centeredBox({}, {56, 74}, 7), rim = centeredBox({}, {36, 76}, 4.5f),
                face = rim.grown(-1.9f);
    sheet.castShadow(body, 9, 13, 0.75f);
    sheet.castShadow(body, 2, 3, 0.7f);

    // Knurled flanks, like the knob's.
    const auto flute = [](Spot s) { return groove(s.p.y * 64) * smoothstep(31, 29, std::abs(s.p.y)); };
    sheet.paint(body, grip);
    sheet.finish(body, {0.6f, 0.4f, 0.4f});
    sheet.bevel(body, level::top - 4.5f, level::top - 2.5f, 2.5f);
    sheet.raise(body,
                [=](Spot s) { return -0.3f * flute(s) - 0.25f * std::max(std::abs(s.p.x) - 18, 0.0f); });
    sheet.tone(body, [=](Spot s) { return (1 - 0.7f * flute(s)) * (1 - 0.008f * s.p.y - 0.006f * s.p.x); });
    sheet.lightEdge(body, 1.4f, 0.5f);

    sheet.castShadow(rim.grown(0.8f), 0.5f, 1.2f, 0.9f);
    sheet.paint(rim, palette::steel * 1.15f);
    sheet.finish(rim, finishes::polished);
    sheet.bevel(rim, level::top - 1.2f, level::top, 1.9f);
    sheet.lightEdge(rim, 1.9f, 0.25f);

    // A hollow for the fingertip.
    sheet.paint(face, turnedMetal * 1.22f);
    sheet.finish(face, {0.5f, 0.7f, 0.25f});
    sheet.mould(face, [](Spot s) { return level::top - 1.3f + s.p.x * s.p.x / 200; });
    sheet.tone(face, [](Spot s) {
        const float hollow = 0.7f + 0.42f * bell(s.p.x - 3 + 0.12f * s.p.y, 12);
        return hollow * (1 - 0.003f * s.p.y + 0.07f * brushed(s.p * 0.7f) - 0.25f * bell(s.inset, 0.7f));
    });
    addIndex(sheet, stroke({{0, -29}, {0, 29}}, 3.8f), palette::gap);
    return sheet;
}

Sheet arrowKey(vanta::vec2i pixels, float angle) {
    // The editor places the keys 1 to the left of the mode display's middle.
    Sheet sheet(pixels, {-43.4f, -28}, {41.4f, 28});
    const Shape key = centeredBox({}, {68, 40}, 12);
    sheet.paint(key.grown(3.2f), palette::chassis);
    sheet.bevel(key.grown(3.2f), level::chassis, level::chassis - 1.2f, 1.4f);
    sheet.lightEdge(key.grown(3.2f), 1.4f, -1);
    sheet.paint(key.grown(1.8f), palette::gap);
    sheet.castShadow(key, 3, 4.5f, 0.5f);

    sheet.paint(key, palette::gunmetal * 0.85f);
    sheet.finish(key, finishes::powderCoat);
    sheet.mould(key, [](Spot s) {
        const float shoulder = 1 - std::min(s.inset / 4, 1.0f);
        return level::chassis + 4 - 3 * shoulder * shoulder - s.p.y * s.p.y / 400 + 0.12f * beadBlasted(s.p);
    });
    sheet.tone(key, [](Spot s) { return 1 - 0.008f * s.p.y; });
    sheet.lightEdge(key, 1.3f, 0.7f);

    const Shape chevron = stroke({{-11, 5}, {0, -5.5f}, {11, 5}}, 3.8f).turned(angle);
    sheet.paint(chevron.grown(0.9f), palette::gap, 0.6f);
    sheet.paint(chevron, palette::lime * 0.9f);
    return sheet;
}

} // namespace baker
