/*
 * Draws a small diagram for each pan mode as a list of marks, each a shape with the weight it is
 * to be painted at. Small helpers make the recurring parts, such as listeners, arrows, waves and
 * drum hits, and each mode's function combines them around a common origin. A table indexed by
 * mode picks the function, so its order ties the drawings to the modes.
 */
#include "tools/baker/pictograms.h"

#include "quorel/model/pan_mode.h"

#include <array>

namespace baker {
namespace {

using Marks = std::vector<Mark>;

// Stroke widths. The next two constants are weights, for marks that should stand back.
constexpr float bold = 2.6f, fine = 1.6f;
constexpr float half = 0.5f, wash = 0.2f;
// Half the height of a drawing: the upright lines run from y -46 to 46.
constexpr float reach = 46;
// A whole cycle in radians, for std::sin. The angles given to arcs and polar points are in
// degrees, clockwise from straight up.
constexpr float turn = 360 * degree;

Shape source(Point center) {
    return disc(center, 4.6f);
}

// A cubic curve whose two control points are equally high rises to 3/4 of their height, so the
// factor 4/3 makes the top come out at `height`: for 9.5 the controls lie 12.67 up.
Shape shoulders(Point base, float halfWidth, float height) {
    const Point left{-halfWidth, 0}, right{halfWidth, 0}, up{0, -height * 4 / 3};
    return Path(left).curve(left + up, right + up, right).filled().grown(1.5f).moved(base);
}

/// Someone in headphones.
Mark listener(Point center = {0, 23}) {
    const auto cup = [](float x) { return centeredBox({x, 1.5f}, {5.4f, 12}, 2.7f); };
    const Shape headphones = stroke(arc({0, -0.5f}, 13.6f, -90, 90), bold - 0.4f) | cup(-13.6f) | cup(13.6f);
    return {(disc({}, 9.2f) | headphones | shoulders({0, 23}, 15, 9.5f)).moved(center)};
}

// The tip is drawn at the origin, so that turning pivots about it and the move puts it exactly on
// the target. Angle 0 points up.
Shape arrowhead(Point tip, float angle) {
    return stroke({{-4.2f, 4.6f}, {0, 0}, {4.2f, 4.6f}}, bold).turned(angle).moved(tip);
}

// Needs at least one point, since the first dot starts the union.
Shape dotted(const Points& points) {
    Shape dots = disc(points.front(), 1.1f);
    for (const Point p : points)
        dots = dots | disc(p, 1.1f);
    return dots;
}

Shape dottedLine(Point from, Point to) {
    return dotted(trace([&](float t) { return from + (to - from) * t; }, int(length(to - from) / 4.6f)));
}

/// A line from the top to the bottom, `x(y)` from the middle.
Points upright(const std::function<float(float)>& x) {
    // The 240 steps keep quick waves smooth: a tone of 6.5 cycles still gets about 37 to a cycle.
    return trace(
        [&](float t) {
            const float y = std::lerp(-reach, reach, t);
            return Point{x(y), y};
        },
        240);
}

/// A tone of so many cycles, which swells and dies away.
Points tone(float x, float amplitude, float cycles) {
    // The cycles are counted over the full height. The swell is complete within 20.7 of the middle
    // and gone at either end, and a negative amplitude mirrors the wave.
    return upright([=](float y) {
        return x + amplitude * std::sin(y / (2 * reach) * cycles * turn) *
                       smoothstep(reach, reach * 0.45f, std::abs(y));
    });
}

// Heights at which hits start. The seven bars of a hit span 36, so a late one ends at 45, just
// inside the reach.
constexpr float firstHit = -44, lateHit = 9;

/// A drum hit as an editor shows it, starting at `start`. A late one gets an arrow for its delay.
void addHit(Marks& marks, Point start, float width, float weight) {
    if (start.y > firstHit) {
        const Point end{start.x, start.y - 8};
        marks.push_back(
            {dottedLine({start.x, firstHit}, end - Point{0, 7.5f}) | arrowhead(end, 180), weight});
    }
    float y = start.y;
    for (const float level : {1.0f, 0.72f, 0.82f, 0.48f, 0.32f, 0.16f, 0.05f}) {
        marks.push_back(
            {stroke({{start.x - width * level / 2, y}, {start.x + width * level / 2, y}}, bold + 0.3f),
             weight});
        y += 6;
    }
    // The exact comparison holds because callers pass `firstHit` itself. Only such a hit has room
    // below for a tail, from y -2 to the bottom.
    if (start.y == firstHit)
        marks.push_back({stroke({{start.x, y}, {start.x, reach}}, fine), half});
}

/// The short and the long way from a source to the ears.
Marks quorel1() {
    const Point from{15, -38};
    const Path shortWay = Path({21, -27}).curve({30, -10}, {31, 10}, {23, 20});
    const Path longWay = Path({3, -33.5f}).curve({-22, -22}, {-37, 4}, {-23, 20});
    return {listener(),
            {source(from)},
            {disc(from, 8.6f).outline(fine), half},
            {stroke(shortWay.points(), bold) | arrowhead({23, 20}, 210)},
            {stroke(longWay.points(), bold) | arrowhead({-23, 20}, 147), half}};
}

/// Whole wavefronts.
Marks quorel2() {
    const Point from{14, -42};
    Marks marks{listener(), {source(from)}};
    // Each wave is wider in radius, narrower in angle and fainter than the last: the radius goes
    // from 11 to 42.6 and the weight from 1 to 0.4. All are centred on 201 degrees, down towards
    // the listener.
    for (int i = 0; i < 5; ++i) {
        const float n = float(i), spread = 60 - 6 * n;
        marks.push_back({stroke(arc(from, 11 + 7.9f * n, 201 - spread, 201 + spread), bold), 1 - 0.15f * n});
    }
    return marks;
}

/// A level at each ear.
Marks drvl1() {
    Marks marks{listener()};
    // Segments stack upwards from the head. The first 3 are lit on the left and 8 on the right;
    // the rest are a faint wash.
    for (int i = 0; i < 9; ++i) {
        const float y = 1 - 5.8f * float(i);
        marks.push_back({stroke({{-24, y}, {-9, y}}, 3.2f), i < 3 ? 1 : wash});
        marks.push_back({stroke({{9, y}, {24, y}}, 3.2f), i < 8 ? 1 : wash});
    }
    return marks;
}

/// A soft cloud that thickens to one side.
Marks drvl2() {
    const Point densest{13, -24};
    Marks marks{listener()};
    for (int row = 0; row < 8; ++row) {
        // Odd rows start one column further in, so the rows interlock: 7 dots, then 6.
        for (int column = -6 + row % 2; column <= 6; column += 2) {
            const Point p{4.3f * float(column), -45 + 6.7f * float(row)};
            const float density = bell(length(p - densest), 25);
            // Dots near the densest point grow and darken together. The weight is capped at 1,
            // which a density above about 0.54 would exceed.
            marks.push_back({disc(p, 0.9f + 2.5f * density), std::min(0.35f + 1.2f * density, 1.0f)});
        }
    }
    return marks;
}

Marks balance() {
    // The two angles are 180 apart, so the beam runs straight through the pivot, with its right
    // end lower.
    const Point pivot{0, -30}, left = pivot + polar(21, -70), right = pivot + polar(21, 110);
    Marks marks{{stroke({left, right}, bold)},
                {source(pivot)},
                {stroke({{0, -44}, {0, 42}}, bold)},
                {stroke({{-14, 43}, {14, 43}}, bold)}};
    for (const Point hook : {left, right}) {
        const Point pan = hook + Point{0, 36};
        marks.push_back({stroke({pan - Point{10, 0}, hook, pan + Point{10, 0}}, fine), half});
        // The arc runs through the bottom half only, and closing the polygon gives the pan its
        // flat top.
        marks.push_back({polygon({arc(pan, 10.5f, 90, 270)}).grown(0.6f)});
    }
    return marks;
}

Marks dualPanner() {
    Marks marks;
    // Two knobs, one above the other, turned by 58 degrees in opposite directions. The heavy arc
    // runs from the top to wherever the pointer stands.
    for (const float side : {-1.0f, 1.0f}) {
        const Point center{0, 2 + side * 26};
        const float angle = side * 58;
        marks.push_back({stroke(arc(center, 20, -128, 128), fine), half});
        marks.push_back({stroke(arc(center, 20, 0, angle), bold + 1)});
        marks.push_back(
            {disc(center, 13) - stroke({center + polar(3, angle), center + polar(15, angle)}, bold)});
    }
    return marks;
}

Marks microShift() {
    return {{stroke(tone(-15, 8.5f, 3.5f), bold)},
            {stroke(tone(15, 8.5f, 5.5f), bold)},
            {dottedLine({0, -reach}, {0, reach}), half}};
}

Marks microShiftMS() {
    return {{stroke(tone(0, 9, 3.5f), bold + 0.8f)},
            {stroke(tone(-23, -4.5f, 6.5f), fine + 0.3f), 0.7f},
            {stroke(tone(23, 4.5f, 6.5f), fine + 0.3f), 0.7f}};
}

Marks haasDelay() {
    Marks marks;
    addHit(marks, {-15, firstHit}, 24, 1);
    addHit(marks, {15, lateHit}, 24, 1);
    return marks;
}

Marks haasMS() {
    Marks marks;
    addHit(marks, {0, firstHit}, 24, 1);
    addHit(marks, {-21, lateHit}, 16, 0.7f);
    addHit(marks, {21, lateHit}, 16, 0.7f);
    return marks;
}

/// Voices that weave around each other.
Marks chorusPanner() {
    Marks marks{{source({0, reach - 3})}};
    for (const auto& [phase, weight] : {std::pair{0.0f, 1.0f}, {1 / 3.0f, 0.6f}, {2 / 3.0f, 0.35f}}) {
        const auto voice = [phase = phase](float y) {
            // `t` runs from 0 at the bottom, where the source is, to 1 at the top. The swing is
            // nil at first, so the voices leave from one point and then part, a third of a cycle
            // from each other.
            const float t = (reach - y) / (2 * reach);
            return 24 * smoothstep(0.03f, 0.8f, t) * std::sin((1.55f * t + phase) * turn);
        };
        marks.push_back({stroke(upright(voice), bold), weight});
    }
    return marks;
}

/// One voice becomes two singers.
Marks doubler() {
    const auto singer = [](float x) { return disc({x, -36}, 8) | shoulders({x, -13}, 11.5f, 10); };
    // The second singer is shrunk by half a stroke before outlining, so its outer edge matches
    // that of the filled one.
    Marks marks{{source({0, reach - 3})}, {singer(-16)}, {singer(16).grown(-bold / 2).outline(bold)}};
    for (const float x : {-16.0f, 16.0f})
        marks.push_back({stroke(Path({0, 40}).curve({0, 14}, {x, 22}, {x, -4}).points(), bold)});
    return marks;
}

void addPeak(Marks& marks, float x, float gain, float weight) {
    // The bulge is `gain` at the middle, a quarter of it 13.8 away, and under a hundredth at the
    // ends, so the curve settles back on `x`.
    const Points curve = upright([=](float y) { return x + gain * std::pow(1 + y * y / 190, -2.0f); });
    // Closing the curve with a straight line from end to start leaves just the bulge to fill.
    marks.push_back({polygon({curve}), wash * weight});
    marks.push_back({stroke(curve, bold), weight});
}

Marks peakPanner() {
    Marks marks{{dottedLine({-10, -reach}, {-10, reach}), half}, {source({24, 0})}};
    // The peak starts at -4 and gains 28, so it touches the source at 24.
    addPeak(marks, -4, 28, 1);
    addPeak(marks, -16, -8, half);
    return marks;
}

Marks peakMS() {
    Marks marks{{stroke({{0, -reach}, {0, reach}}, bold + 0.8f)}};
    for (const float side : {-1.0f, 1.0f}) {
        // 7 plus 19 puts the crest at 26, where the dot is drawn.
        addPeak(marks, side * 7, side * 19, 0.8f);
        marks.push_back({disc({side * 26, 0}, 3.8f)});
    }
    return marks;
}

Marks stereoRotate() {
    constexpr float radius = 29, tilt = 62;
    // The ring cut out of the dotted line keeps it clear of the arrows drawn at that radius.
    Marks marks{{dottedLine({0, -reach}, {0, reach}) - disc({}, radius).outline(9), half},
                {stroke({polar(14, tilt), polar(-14, tilt)}, bold)}};
    marks.push_back({disc(polar(16, tilt), 5.5f)});
    marks.push_back({disc(polar(-18, tilt), 4.2f).outline(bold)});
    // Two arcs of 128 degrees, half a turn apart, leave gaps of 52 between them for the
    // arrowheads.
    for (const float start : {-72.0f, 108.0f}) {
        const float end = start + 128;
        marks.push_back(
            {stroke(arc({}, radius, start, end), bold) | arrowhead(polar(radius, end), end + 85)});
    }
    return marks;
}

/// Short waves from one side, long ones from the other.
Marks twoBandBinaural() {
    const Point high{25, -43}, low{-24, -28};
    Marks marks{listener(), {disc(high, 3.2f)}, {disc(low, 5.4f)}};
    for (int i = 0; i < 8; ++i)
        marks.push_back(
            {stroke(arc(high, 7.5f + 4.6f * float(i), 176, 232 - 3 * float(i)), fine), 1 - 0.09f * float(i)});
    for (int i = 0; i < 2; ++i)
        marks.push_back({stroke(arc(low, 13 + 9.5f * float(i), 108, 188), 3.8f), 1 - 0.35f * float(i)});
    return marks;
}

Marks widener() {
    constexpr float arrowY = -40;
    const Point from{0, reach - 3};
    Marks marks{{source(from)},
                {stroke({{-28, arrowY}, {28, arrowY}}, bold) | arrowhead({-28, arrowY}, -90) |
                 arrowhead({28, arrowY}, 90)}};
    for (int i = -3; i <= 3; ++i) {
        const float x = 9.3f * float(i);
        const bool outermost = std::abs(i) == 3;
        // The shared first control point makes all rays leave the source straight up before they
        // fan out. The outermost end at x 27.9, under the tips of the arrow.
        const Path ray = Path(from).curve({0, 10}, {x * 0.45f, -8}, {x, -27});
        marks.push_back({stroke(ray.points(), outermost ? bold : fine), outermost ? 1 : half});
    }
    return marks;
}

// The entries must follow the order of the pan modes. One too many does not compile, but a missing
// one would leave a null pointer for `pictogram` to call.
constexpr std::array<Marks (*)(), quorel::numPanModes> pictograms = {
    quorel1,    quorel2,      drvl1,        drvl2,           balance,      dualPanner,
    microShift, microShiftMS, haasDelay,    haasMS,          chorusPanner, doubler,
    peakPanner, peakMS,       stereoRotate, twoBandBinaural, widener,
};

} // namespace

// `mode` must lie from 0 to numPanModes - 1, as the subscript is not checked. The marks are built
// afresh at each call.
std::vector<Mark> pictogram(int mode) {
    return pictograms[std::size_t(mode)]();
}

} // namespace baker
