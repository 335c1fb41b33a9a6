/*
 * Builds two emblems from vector shapes: a bird on a sheet of its own, and a lettered mark handed
 * back as a bare shape for the caller to place and colour. Both come from uniting and cutting
 * shapes, so the order of those operations decides what shows. Coordinates grow downwards, so
 * whatever stands above a baseline has a negative y.
 */
#include "tools/baker/designs.h"
#include "tools/baker/house_style.h"

namespace baker {
namespace {

Shape raven() {
    const Shape body = Path({55, 15.2f})
                           .curve({53.4f, 11.6f}, {48.5f, 10.2f}, {44, 9.9f})  // beak
                           .curve({41.5f, 7.2f}, {35.8f, 6.9f}, {33, 10.4f})   // crown
                           .curve({31.2f, 12.6f}, {30.6f, 15.2f}, {28, 17.4f}) // nape
                           .curve({21.5f, 22}, {16, 29.5f}, {8, 37.6f})        // back
                           .line({12.6f, 36.4f})                               // wing tip
                           .line({2.5f, 45.4f})
                           .curve({4.5f, 47.2f}, {8, 47.4f}) // tail
                           .line({19.5f, 38.8f})
                           .curve({24, 38.4f}, {27, 36.8f})
                           .line({28.6f, 39.6f}) // thigh
                           .line({32.4f, 36})
                           .curve({38, 33.4f}, {41.4f, 29}, {41.9f, 24.4f}) // breast
                           .line({43.3f, 25.4f})                            // hackles
                           .line({43.2f, 21.8f})
                           .line({44.7f, 22.4f})
                           .curve({44, 18.6f}, {45.6f, 16.2f})
                           .curve({50, 14.8f}, {55, 15.2f})
                           .filled();
    const Shape legs =
        stroke({{28.8f, 38}, {30.4f, 45}}, 1.5f) | stroke({{33, 35}, {33, 39}, {35.4f, 45}}, 1.5f);
    const Shape wing =
        stroke(Path({35, 21.5f}).curve({35.5f, 28.5f}, {26, 33}, {16.5f, 35.2f}).points(), 0.9f);
    // The wing line and the eye are cut out rather than painted, so the sun behind shows through
    // them.
    return (body | legs) - wing - disc({40.6f, 12.2f}, 1.05f);
}

} // namespace

/// A raven before the setting sun.
Sheet makersLogo() {
    constexpr float horizon = 45;
    Sheet sheet({219, 192}, {0, 0}, {58.66f, 51.43f});
    // The editor resamples colour and alpha apart; a trace of the header's colour keeps the edges clean.
    sheet.paint(sheet.whole(), palette::coral, 1e-4f);
    Shape sun = disc({31, 25.5f}, 23) & box({0, 0}, {60, horizon - 2});
    // The bars are 60 wide against a sun 46 across, so they cut right through it, and they thicken
    // towards the horizon.
    for (const auto& [y, thickness] : {std::pair{30.0f, 0.9f}, {34.5f, 1.3f}, {39.0f, 1.7f}})
        sun = sun - centeredBox({31, y}, {60, thickness});
    sheet.paint(sun, palette::cream);
    sheet.paint(raven() | stroke({{20, horizon + 0.4f}, {46, horizon + 0.4f}}, 1.7f), palette::ink);
    return sheet;
}

/// The Q is a pan pot, with its pointer for a tail.
Shape wordmark(const Typefaces& faces, Point origin) {
    constexpr float radius = 11.2f, weight = 4, pointerAngle = 138;
    // The ring straddles its radius, so it reaches 13.2 from the centre: its left edge lands on
    // the origin and its foot 0.6 below the baseline.
    const Point center = origin + Point{radius + weight / 2, -radius - weight / 2 + 0.6f};
    const Shape pointer =
        stroke({center + polar(2, pointerAngle), center + polar(16.2f, pointerAngle)}, weight);
    // The grown copy cuts a gap 1.7 wide into the ring before the pointer itself is added back.
    const Shape q = (disc(center, radius).outline(weight) - pointer.grown(1.7f)) | pointer;
    return q | faces.bold.text("uorel", origin + Point{28.2f, 0}, {32.5f, -0.1f});
}

} // namespace baker
