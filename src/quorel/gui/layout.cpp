/*
 * Turns a pan mode into the list of widgets it shows, with boxes in design units. One table says
 * which sliders, columns and letters a mode has, and others hold the places for one or two sliders
 * and for one to three columns. layoutOf joins them: it counts the controls that the mode fills,
 * picks the places for that count, and then adds the sliders that the mode leaves out as hidden
 * entries. The tables are constants, so the result depends on the mode alone. toPixels is a
 * separate step that scales one box.
 */
#include "quorel/gui/layout.h"

namespace quorel {
namespace {

using vanta::box2f;
using vanta::Vec;

// What each mode shows.

/// The ids of a slider or knob and of its two labels. All are empty in a slot that a mode leaves free.
struct Control {
    // The widget id decides whether the slot is in use. An empty value id has a meaning of its
    // own: addColumn then leaves the widget's box unset.
    std::string_view widget, caption, value;

    // Renames a control for one mode and keeps its widget and value. In the twoBandBinaural row,
    // pan becomes {"pan", "highPanLabel", "panValue"}.
    constexpr Control captioned(std::string_view other) const { return {widget, other, value}; }
    constexpr explicit operator bool() const { return !widget.empty(); }
};

constexpr Control pan{"pan", "panLabel", "panValue"};
constexpr Control bassPan{"panBass", "lowPanLabel", "lowPanValue"};
// Controls may share a caption, as dualL and rotateL do with leftLabel, as long as no mode shows
// both. Otherwise one id would get two boxes in the same layout.
constexpr Control dualL{"panDualL", "leftLabel", "leftValue"};
constexpr Control dualR{"panDualR", "rightLabel", "rightValue"};
constexpr Control rotateL{"panRotateL", "leftLabel", "rotateLValue"};
constexpr Control rotateR{"panRotateR", "rightLabel", "rotateRValue"};
constexpr Control haasDelay{"panHaas", "delayLabel", "delayHaasValue"};

constexpr Control width{"knobWidth", "widthLabel", "widthValue"};
constexpr Control itd{"knobITD", "ITDLabel", "ITDValue"};
constexpr Control bassITD{"bassITD", "lowITDLabel", "bassITDValue"};
constexpr Control spectral{"knobSpectral", "spectralLabel", "spectralValue"};
constexpr Control ild{"knobLevel", "levelLabel", "levelValue"};
constexpr Control shiftHP{"knobMshiftHP", "hpLabel", "hpMShiftValue"};
constexpr Control shiftWet{"knobMshiftWet", "wetLabel", "wetMShiftValue"};
constexpr Control haasHP{"knobHaasHP", "hpLabel", "hpHaasValue"};
constexpr Control haasWet{"knobHaasWet", "wetLabel", "wetHaasValue"};
constexpr Control speed{"chorSpeed", "chorSpeedLabel", "chorSpeedValue"};
constexpr Control depth{"chorDepth", "chorDepthLabel", "chorDepthValue"};
constexpr Control amount{"chorAmt", "chorAmtLabel", "chorAmtValue"};
constexpr Control frequency{"eqHz", "frequencyLabel", "frequencyValue"};
constexpr Control gain{"eqGain", "gainLabel", "gainValue"};
constexpr Control quality{"eqQ", "QLabel", "QValue"};
/// The dropdown shows its own value, and the script places it.
constexpr Control law{"lawDropdown", "lawLabel", ""};

/// The letters at the ends of a single slider.
using Letters = std::array<std::string_view, 2>;
constexpr Letters leftRight{"LLabel", "RLabel"};
constexpr Letters midSide{"MLabel", "SLabel"};
// Compared with a row's letters in layoutOf, so a mode without letters needs this value and not
// just one empty id.
constexpr Letters noLetters{};

// One mode's row. The first slider must be filled, and filled columns must come before empty ones,
// because layoutOf takes their count as the end of its loop.
struct ModeControls {
    std::array<Control, 2> sliders;
    std::array<Control, 3> columns;
    Letters letters;
};

// clang-format off
constexpr ModeControls controlsByMode[] = {
    /* quorel1         */ {{pan},                         {width, itd},               leftRight},
    /* quorel2         */ {{pan},                         {width, spectral, itd},     leftRight},
    /* drvl1           */ {{pan},                         {ild, spectral, itd},       leftRight},
    /* drvl2           */ {{pan},                         {ild, spectral, itd},       leftRight},
    /* balance         */ {{pan},                         {width, law},               leftRight},
    /* dualPanner      */ {{dualL, dualR},                {width},                    noLetters},
    /* microShift      */ {{pan},                         {width, shiftHP, shiftWet}, leftRight},
    /* microShiftMS    */ {{pan},                         {width, shiftHP, shiftWet}, midSide},
    /* haasDelay       */ {{haasDelay},                   {haasHP, haasWet},          leftRight},
    /* haasMS          */ {{haasDelay},                   {haasHP, haasWet},          midSide},
    /* chorusPanner    */ {{pan},                         {speed, depth, amount},     leftRight},
    /* doubler         */ {{pan},                         {width},                    leftRight},
    /* peakPanner      */ {{pan},                         {frequency, gain, quality}, leftRight},
    /* peakMS          */ {{pan},                         {frequency, gain, quality}, midSide},
    /* stereoRotate    */ {{rotateL, rotateR},            {width},                    noLetters},
    /* twoBandBinaural */ {{pan.captioned("highPanLabel"), bassPan},
                           {bassITD, width, itd.captioned("highITDLabel")},           noLetters},
    /* widener         */ {{pan.captioned("widenLabel")}, {width},                    leftRight},
};
// clang-format on
static_assert(std::size(controlsByMode) == numPanModes);

// Where it goes.

struct SliderSlot {
    // Boxes are given as left, top, right, bottom.
    box2f slider, caption, value;
    // These two carry ids as well as boxes, because the panel to use depends on the slot and not
    // on the control.
    Placement groove, ruler;
    std::string_view plate; ///< The panel under the value.
};

constexpr SliderSlot onlySlider{.slider = {137.4f, 128, 881.5599f, 240},
                                .caption = {448.8134f, 96, 570.1467f, 124},
                                .value = {446.48f, 280, 572.48f, 316},
                                .groove = {"subslider1", box2f{155, 144, 867, 216}},
                                .ruler = {"strips1", box2f{189.48f, 228, 829.48f, 260}},
                                .plate = "sublabel_t1"};
// Uses the same panel ids as onlySlider with other boxes, so the panels move when a mode has two
// sliders.
constexpr SliderSlot upperSlider{.slider = {145.4f, 122, 873.5599f, 218},
                                 .caption = {392.8134f, 96, 514.1467f, 124},
                                 .value = {502.48f, 95, 628.48f, 127},
                                 .groove = {"subslider1", box2f{155, 136, 867, 197.7143f}},
                                 .ruler = {"strips1", box2f{189.48f, 190, 829.48f, 206}},
                                 .plate = "sublabel_t1"};
// Each box lies 120 units below its counterpart in upperSlider. The panel ids differ because both
// slots appear in one layout.
constexpr SliderSlot lowerSlider{.slider = {145.4f, 242, 873.5599f, 338},
                                 .caption = {392.8134f, 216, 514.1467f, 244},
                                 .value = {502.48f, 215, 628.48f, 247},
                                 .groove = {"subslider2", box2f{155, 256, 867, 317.7143f}},
                                 .ruler = {"strips2", box2f{189.48f, 310, 829.48f, 326}},
                                 .plate = "sublabel_t2"};

/// Where a hidden slider waits. Mode 15 alone moves `pan`, and it shows it there.
constexpr struct {
    // Must be a slider's id: layoutOf looks for it among the placed widgets and adds a hidden
    // entry if it is missing.
    std::string_view slider;
    const SliderSlot& slot;
} sliderHomes[] = {
    {pan.widget, onlySlider},      {haasDelay.widget, onlySlider}, {dualL.widget, upperSlider},
    {rotateL.widget, upperSlider}, {dualR.widget, lowerSlider},    {rotateR.widget, lowerSlider},
    {bassPan.widget, lowerSlider},
};

// Where one column goes. The tab has absolute edges because its width varies with the slot, while
// the rows below have fixed widths and need only the centre.
struct ColumnSlot {
    float center;
    std::string_view tab; ///< The panel under the caption.
    float tabLeft, tabRight;
    std::string_view plate; ///< The panel under the value.
};

/// For one, two and three columns.
constexpr ColumnSlot columnSlots[3][3] = {
    {{509.48f, "tabMiddle", 375.6366f, 643.3234f, "sublabel_1_3"}},
    {{365.48f, "tabLeft", 231.6366f, 499.3234f, "sublabel_1_3"},
     {653.48f, "tabMiddle", 519.6366f, 787.3234f, "sublabel_2_3"}},
    {{253.48f, "tabLeft", 152, 352.8916f, "sublabel_1_3"},
     {509.48f, "tabMiddle", 376, 643.6868f, "sublabel_2_3"},
     {765.48f, "tabRight", 668, 861.9759f, "sublabel_3_3"}},
};

// The rows of a column, measured from its centre.
constexpr float tabTop = 349;
constexpr float tabBottom = 397;
// In the three rows, x is relative to the column's centre but y is already absolute.
constexpr box2f captionRow{-60.6666f, 364, 60.6667f, 392};
constexpr box2f knobRow{-68, 404, 68, 540};
constexpr box2f valueRow{-60.6666f, 544, 60.6667f, 572};

void add(Vec<Placement>& layout, std::initializer_list<Placement> placements) {
    layout.append(placements);
}

// Adds six placements. The plate and the value text share one box, so the text lies exactly on its
// panel.
void addSlider(Vec<Placement>& layout, const Control& control, const SliderSlot& slot) {
    add(layout, {slot.groove,
                 slot.ruler,
                 {control.widget, slot.slider},
                 {control.caption, slot.caption},
                 {slot.plate, slot.value},
                 {control.value, slot.value}});
}

void addColumn(Vec<Placement>& layout, const Control& control, const ColumnSlot& slot) {
    // Moves a row sideways only. With the centre at 253.48, the knob's box runs from 185.48 to
    // 321.48 in x and stays at 404 to 540 in y.
    const auto at = [&slot](const box2f& row) { return row.translate({slot.center, 0}); };
    add(layout, {{slot.tab, box2f{slot.tabLeft, tabTop, slot.tabRight, tabBottom}},
                 {control.caption, at(captionRow)}});
    // A control without a value id gets neither a plate nor a value, and its widget has no box.
    // The law dropdown takes this path, so its column has three placements where a knob's has
    // five.
    if (control.value.empty())
        add(layout, {{control.widget, std::nullopt}});
    else
        add(layout,
            {{control.widget, at(knobRow)}, {slot.plate, at(valueRow)}, {control.value, at(valueRow)}});
}

} // namespace

// For dualPanner the result has 22 entries: six for each of its two sliders, five for its one
// column, and five hidden sliders. It has no letters.
Vec<Placement> layoutOf(PanMode mode) {
    // Has to precede the lookup, since indexing a plain array checks no bounds.
    vanta::require(int(mode) >= 0 && int(mode) < numPanModes, "unknown pan mode");
    const auto& [sliders, columns, letters] = controlsByMode[int(mode)];
    Vec<Placement> layout;

    // The second control decides the first one's place: alone, a slider gets the taller slot, and
    // with a second one it moves to the upper half.
    addSlider(layout, sliders[0], sliders[1] ? upperSlider : onlySlider);
    if (sliders[1])
        addSlider(layout, sliders[1], lowerSlider);
    // Letters are listed as shown but carry no box.
    if (letters != noLetters)
        add(layout, {{letters[0], std::nullopt}, {letters[1], std::nullopt}});

    // The count serves as the loop's limit and also picks the row of columnSlots: two filled
    // columns use row 1, with centres at 365.48 and 653.48. With none the loop would not run, so
    // the subtraction below cannot wrap.
    const auto numColumns = std::size_t(std::ranges::count_if(columns, &Control::operator bool));
    for (std::size_t index = 0; index < numColumns; ++index)
        addColumn(layout, columns[index], columnSlots[numColumns - 1][index]);

    // Runs last, because it searches what has been added so far. A slider that the mode shows
    // keeps its place: in twoBandBinaural, pan is found in the upper slot and its home in
    // onlySlider is not used.
    for (const auto& [slider, slot] : sliderHomes) {
        if (std::ranges::find(layout, slider, &Placement::id) == layout.end())
            add(layout, {{slider, slot.slider, false}});
    }
    return layout;
}

vanta::box2i toPixels(const box2f& box, float scale) {
    // Sizes can therefore differ by a pixel with position. At a scale of 1.1 the 136-unit knob is
    // 150 pixels wide in the first of three columns (204 to 354) and 149 in the second (486 to
    // 635).
    const auto edge = [scale](float units) { return int(std::lround(units * scale)); };
    return {edge(box.min.x), edge(box.min.y), edge(box.max.x), edge(box.max.y)};
}

} // namespace quorel
