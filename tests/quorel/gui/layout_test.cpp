/*
 * Checks which widgets each mode shows, where they lie and how they are styled, against tables
 * written out here. The tests switch modes and scales on a `QuorelStage` and read the widgets back
 * by their ids. The expected sets of ids come from `shownIn`, while the widget tables of the
 * editor itself supply the rows for the checks of order and style. One stage usually serves all
 * cases of a test, so anything left over from the mode or scale before would show.
 */
#include "corvex/gui/image_slider.h"
#include "corvex/gui/raw_value_label.h"
#include "quorel/gui/widget_tables.h"
#include "tests/support/pixels.h"
#include "tests/support/quorel_stage.h"
#include "vanta/pbrwidgets/image_knob.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace testing_support {
namespace {

using namespace quorel;

// The position of a digit is the number of its mode, so `a` is mode 10 and `g`, the last, is mode
// 16.
constexpr std::string_view everyMode = "0123456789abcdefg";

/// The product's design, widget by widget; the code has it mode by mode. A mode is one digit of `everyMode`.
constexpr struct {
    // A widget may appear in only some modes while its neighbours appear in others, so each row
    // groups the ids that share exactly one set of modes.
    std::string_view modes;
    const char* ids;
} shownIn[] = {
    {everyMode, "subslider1 sublabel_1_3 sublabel_t1 strips1 tabMiddle"},
    {everyMode,
     "modeUp modeDown modeDisplay powerToggle outputMeter outputPhaseDisplay resizer logo _consoleHint"},
    {"5ef", "subslider2 sublabel_t2 strips2"},
    {"01236789acdf", "sublabel_2_3"},
    {"12367acdf", "sublabel_3_3 tabRight"},
    {"012346789acdf", "tabLeft"},
    {"0123467abcdfg", "pan panValue"},
    {"0123467abcd", "panLabel"},
    {"g", "widenLabel"},
    {"5", "panDualL panDualR leftValue rightValue"},
    {"5e", "leftLabel rightLabel"},
    {"e", "panRotateL panRotateR rotateLValue rotateRValue"},
    {"89", "panHaas delayLabel delayHaasValue knobHaasWet knobHaasHP wetHaasValue hpHaasValue"},
    {"f", "panBass lowPanLabel highPanLabel lowPanValue bassITD lowITDLabel highITDLabel bassITDValue"},
    {"0123f", "knobITD ITDValue"},
    {"0123", "ITDLabel"},
    {"014567befg", "knobWidth widthLabel widthValue"},
    {"123", "knobSpectral spectralLabel spectralValue"},
    {"23", "knobLevel levelLabel levelValue"},
    {"67", "knobMshiftWet knobMshiftHP wetMShiftValue hpMShiftValue"},
    {"6789", "wetLabel hpLabel"},
    {"a", "chorSpeed chorAmt chorDepth chorSpeedLabel chorAmtLabel chorDepthLabel"},
    {"a", "chorSpeedValue chorAmtValue chorDepthValue"},
    {"cd", "eqHz eqGain eqQ frequencyLabel gainLabel QLabel frequencyValue gainValue QValue"},
    {"4", "lawLabel lawDropdown"},
    {"0123468abcg", "LLabel RLabel"},
    {"79d", "MLabel SLabel"},
};

std::set<std::string> expectedIn(int mode) {
    std::set<std::string> ids;
    for (const auto& row : shownIn) {
        // A row that does not list the mode becomes an empty stream and adds no ids. For mode 14,
        // digit `e`, the row "5ef" adds the second slider's three ids and the row "89" nothing.
        std::istringstream words(row.modes.find(everyMode[mode]) != std::string_view::npos ? row.ids : "");
        ids.insert(std::istream_iterator<std::string>(words), {});
    }
    return ids;
}

std::set<std::string> visibleIn(const UIElement& editor) {
    std::set<std::string> ids;
    for (const auto& child : editor.children()) {
        // Widgets without an id are left out, as `shownIn` could not name them. Those that count
        // must also have an area and lie within the editor, which is checked on the way.
        if (child->visible() && !child->id().empty()) {
            ids.emplace(child->id());
            EXPECT_TRUE(!child->position().empty() && editor.position().contains(child->position()))
                << child->id();
        }
    }
    return ids;
}

TEST(Layout, EveryModeShowsItsWidgetsAndLeavesNoTraceOfTheLast) {
    QuorelStage stage;
    stage.setScale(0.75);
    // The modes follow each other on one stage, so a widget that was hidden without repainting its
    // place would show up as a difference from the full redraw.
    for (int mode = 0; mode < numPanModes; ++mode) {
        SCOPED_TRACE(mode);
        stage.automate(paramPanMode, mode);
        EXPECT_EQ(visibleIn(stage.editor), expectedIn(mode));
        EXPECT_LE(stage.differenceFromFullRedraw(), 1);
    }
}

TEST(Layout, PlacesWidgetsByModeAndScale) {
    const struct {
        double scale;
        int mode;
        std::string_view id;
        // Left, top, right and bottom in pixels at the scale of the row, not in units of the
        // design.
        box2i box;
    } cases[] = {
        {1, 1, "knobWidth", {185, 404, 321, 540}},   {1, 1, "spectralLabel", {449, 364, 570, 392}},
        {1, 1, "ITDValue", {705, 544, 826, 572}},    {1, 1, "tabRight", {668, 349, 862, 397}},
        {1, 1, "pan", {137, 128, 882, 240}},         {1, 1, "modeDisplay", {8, 192, 102, 432}},
        {1, 0, "knobITD", {585, 404, 721, 540}},     {1, 4, "lawLabel", {593, 364, 714, 392}},
        {1, 4, "lawDropdown", {605, 448, 701, 592}}, {1, 10, "chorDepth", {441, 404, 577, 540}},
        {1, 15, "pan", {145, 122, 874, 218}},        {1, 15, "lowPanValue", {502, 215, 628, 247}},
        {1, 15, "bassITD", {185, 404, 321, 540}},    {1.5, 5, "knobWidth", {662, 606, 866, 810}},
        {1.5, 5, "panDualR", {218, 363, 1310, 507}}, {1.5, 5, "cross", {1305, 12, 1383, 90}},
        {1.5, 5, "resizer", {1347, 852, 1395, 900}},
    };
    QuorelStage stage;
    for (const auto& c : cases) {
        stage.setScale(c.scale);
        stage.automate(paramPanMode, c.mode);
        // The place is checked whether the widget is visible or not: `cross` is in no row of
        // `shownIn` and still has its box.
        EXPECT_EQ(stage.widget(c.id).position(), c.box) << c.id;
    }
    // The last case left the scale at 1.5, so this is a size of 17 times 1.5. The label is hidden
    // in mode 5 and has to follow the scale all the same.
    EXPECT_EQ(stage.widget<corvex::UIRawValueLabel>("frequencyValue").fontSizePx, 25.5f);
}

TEST(Layout, EveryModePlacesAllSevenSlidersShownOrNot) {
    // In pixels at the scales 1 and 1.5: the single slider, the upper and the lower one of two.
    const box2i single[] = {{137, 128, 882, 240}, {206, 192, 1322, 360}};
    const box2i upper[] = {{145, 122, 874, 218}, {218, 183, 1310, 327}};
    const box2i lower[] = {{145, 242, 874, 338}, {218, 363, 1310, 507}};
    QuorelStage stage;
    for (const int scaleIndex : {0, 1}) {
        stage.setScale(scaleIndex == 0 ? 1 : 1.5);
        // Modes 5, 14 and 15 have two sliders and the others one. Their order makes the layout
        // switch between both kinds in either direction.
        for (const int mode : {1, 5, 14, 15, 8, 0, 16}) {
            SCOPED_TRACE(mode);
            stage.automate(paramPanMode, mode);
            const std::pair<std::string_view, box2i> places[] = {
                {"pan", (mode == 15 ? upper : single)[scaleIndex]},
                {"panHaas", single[scaleIndex]},
                {"panDualL", upper[scaleIndex]},
                {"panRotateL", upper[scaleIndex]},
                {"panDualR", lower[scaleIndex]},
                {"panRotateR", lower[scaleIndex]},
                {"panBass", lower[scaleIndex]},
            };
            for (const auto& [id, box] : places)
                EXPECT_EQ(stage.widget(id).position(), box) << id;
        }
    }
}

TEST(Layout, EachControlHasItsParametersValueBesideIt) {
    // The parameters of each mode's sliders from the top, then of its knobs from the left.
    const std::vector<int> parameters[numPanModes] = {
        {2, 3, 4},       {2, 3, 5, 4},    {2, 9, 5, 4}, {2, 9, 5, 4},      {2, 3},          {7, 8, 3},
        {2, 3, 10, 11},  {2, 3, 10, 11},  {12, 13, 14}, {12, 13, 14},      {2, 16, 17, 15}, {2, 3},
        {2, 20, 21, 22}, {2, 20, 21, 22}, {23, 24, 3},  {2, 19, 18, 3, 4}, {2, 3}};
    QuorelStage stage;
    const auto inReadingOrder = [&stage](auto... tables) {
        // Sorted by the top edge and then by the left one, so widgets of one row must share their
        // top edge exactly. Two visible widgets at the same corner would take one entry, and the
        // list would come out too short.
        std::map<std::pair<int, int>, int> byPlace;
        const auto collect = [&](const auto& table) {
            for (const auto& row : table)
                if (const UIElement& widget = stage.widget(row.id); widget.visible())
                    byPlace[{widget.position().min.y, widget.position().min.x}] = row.parameter;
        };
        (collect(tables), ...);
        std::vector<int> indices;
        for (const auto& [place, index] : byPlace)
            indices.push_back(index);
        return indices;
    };
    for (int mode = 0; mode < numPanModes; ++mode) {
        stage.automate(paramPanMode, mode);
        // The pan law is missing from mode 4, since its dropdown is in neither of these tables.
        EXPECT_EQ(inReadingOrder(std::span(widgets::sliders), std::span(widgets::knobs)), parameters[mode])
            << mode;
        // The value labels have to give the same list as the controls, which puts each value in
        // the same order as its control.
        EXPECT_EQ(inReadingOrder(std::span(widgets::values)), parameters[mode]) << mode;
    }
}

TEST(Layout, TheScriptStylesEveryWidgetWithoutErrorAtAllFifteenSizes) {
    // Starts before the stage exists, so that what the script prints while the editor first opens
    // is caught too. The comparison with an empty text comes after the last size.
    testing::internal::CaptureStdout();
    QuorelStage stage;
    // From 6 / 8 to 20 / 8, that is from 0.75 to 2.5 in steps of an eighth.
    for (int eighths = 6; eighths <= 20; ++eighths) {
        EXPECT_TRUE(stage.setScale(eighths / 8.0));
        const ImageRef<const RGBA> picture = stage.picture();
        // The width may fall between pixels, as 930 * 0.75 = 697.5 does, and can round either way.
        // The height is 600 / 8 = 75 pixels for each eighth and so always whole.
        EXPECT_NEAR(picture.w, 930 * eighths / 8.0, 0.5);
        EXPECT_EQ(picture.h, 75 * eighths);
        EXPECT_EQ(visibleIn(stage.editor), expectedIn(1));
        // A point in the middle of the header, a twentieth of the way down: at a scale of 1 it is
        // 30 pixels below the top.
        const RGBA header = picture.at(picture.w / 2, picture.h / 20);
        EXPECT_GT(header.r, header.g + 60) << "salmon at " << eighths;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // These loops go over the editor's own tables, so a widget added there has to be styled as
    // well, or it fails here by its id.
    for (const auto& row : widgets::sliders)
        EXPECT_EQ(stage.widget<corvex::UIImageSlider>(row.id).steps, 16) << row.id;
    for (const auto& row : widgets::knobs)
        EXPECT_EQ(stage.widget<UIImageKnob>(row.id).litTrailDiffuse, (RGBA{233, 255, 193, 0})) << row.id;
    for (const auto& row : widgets::captions)
        EXPECT_TRUE(stage.widget<corvex::UIRawValueLabel>(row.id).alignBaseline) << row.id;
    for (const auto& row : widgets::values)
        EXPECT_TRUE(stage.widget<corvex::UIRawValueLabel>(row.id).isPBR) << row.id;
}

} // namespace
} // namespace testing_support
