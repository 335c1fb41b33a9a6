/*
 * Builds the editor that the gesture and redraw tests play on: a grid of captioned cells with one
 * widget in each. The constructor sizes the window, then adds the stock widgets and the makers'
 * widgets; nextCell() hands out cells in the order of these calls and draws the captions. Many
 * widgets share the same few parameters, so moving one also changes others. Captions, sizes and
 * options are relied on by the table of gestures, whose positions and expected values follow from
 * them.
 */
#include "tests/spare_widgets/spare_editor.h"

#include "corvex/gui/channel_mixer.h"
#include "corvex/gui/clickable_value.h"
#include "corvex/gui/cond_widgets.h"
#include "corvex/gui/diffuse_layer.h"
#include "corvex/gui/global_hint.h"
#include "corvex/gui/pbr_tuning.h"
#include "corvex/gui/radio_button_set.h"
#include "corvex/gui/raw_slider.h"
#include "corvex/gui/tab_bar.h"
#include "corvex/gui/value_label.h"
#include "corvex/gui/xy_controller.h"
#include "vanta/flatwidgets/filmstrip.h"
#include "vanta/flatwidgets/image_switch.h"
#include "vanta/pbrwidgets/label.h"
#include "vanta/pbrwidgets/on_off_switch.h"
#include "vanta/pbrwidgets/param_hint.h"
#include "vanta/pbrwidgets/slider.h"
#include "vanta/pbrwidgets/text_box.h"

namespace testing_support {
namespace {

// The 28 captioned widgets below fill 7 by 4 cells exactly; one more needs a further row.
constexpr int columns = 7;
constexpr int rows = 4;
constexpr int cellSide = 110;
constexpr int captionHeight = 16;

/// Square frames of a dark glass that fills up from the bottom.
Picture fillingStrip(int numFrames) {
    // Frames lie below each other: 16 of them make a picture 16 wide and 256 high.
    Picture strip = flatImage(numFrames, numFrames * numFrames, RGBA{0, 0, 0, 160});
    for (int frame = 0; frame < numFrames; ++frame) {
        const int bottom = (frame + 1) * numFrames;
        // Frame n has its lowest n + 1 rows filled, so the first shows one row and the last is
        // full. Of 16 frames, frame 3 ends at row 64 and is filled from row 60.
        strip.view().cropped({0, bottom - frame - 1, numFrames, bottom}).fill({80, 170, 250, 255});
    }
    return strip;
}

} // namespace

SpareEditor::SpareEditor() : SpareStage({columns * cellSide, rows * (cellSide + captionHeight)}) {
    root.setUpdateMargin(64); // The glow of the brightest widgets reaches further than the default.
    // The order of these calls decides which cells the widgets get.
    addStockWidgets();
    addMakersWidgets();
}

// Takes the next free cell, draws its caption and returns the centred box for a widget of this
// size.
box2i SpareEditor::nextCell(std::string_view caption, vec2i size) {
    const int cell = cellsUsed_++;
    // Cells run from left to right, then down. Cell 9 is in column 2 of row 1, with its corner at
    // (220, 126).
    const vec2i corner{cell % columns * cellSide, cell / columns * (cellSide + captionHeight)};
    // Goes through add() directly, so the caption uses up no cell.
    auto& label = add<corvex::UIRawValueLabel>(
        box2i::rectangle(corner.x, corner.y + cellSide, cellSide, captionHeight), testFont(), caption);
    label.fontSizePx = 13;
    label.colorLabel = {255, 255, 255, 255};
    // Integer division: a widget of 99 pixels leaves 11 over and starts 5 from the corner.
    const vec2i topLeft = corner + (vec2i{cellSide, cellSide} - size) / 2;
    return {topLeft, topLeft + size};
}

void SpareEditor::addStockWidgets() {
    place<UISlider>("slider", {40, 100}, param(level));
    auto& stepped = place<UISlider>("integer slider", {40, 90}, param(voices));
    // Differs from the plain slider in handle and trail, so that these options are drawn too.
    stepped.handleStyle = HandleStyle::dip;
    stepped.trailFollowsHandle = false;
    place<UIOnOffSwitch>("switch", {40, 60}, param(power));
    // A switch on a parameter with more than two values: its off state is 2, the lowest of the
    // range.
    place<UIOnOffSwitch>("integer switch", {60, 40}, param(voices)).orientation =
        SwitchOrientation::horizontal;
    place<UIParamHint>("param hint", {80, 30}, param(level), testFont()).textSize = 18;
    place<UITextBox>("text box", {100, 30}, testFont(), 16, RGBA{20, 20, 20, 0}, RGBA{220, 220, 210, 0});
    place<UILabel>("label", {100, 30}, testFont(), "Label").textColor({250, 220, 120, 30});

    place<UIImageSwitch>("image switch", {40, 40}, param<BoolParameter>(solo),
                         keep(flatImage(8, 8, RGBA{60, 220, 90, 255})),
                         keep(flatImage(8, 8, RGBA{220, 60, 60, 128})));
    constexpr int numFrames = 16;
    // One strip serves the four filmstrip widgets. The count passed along with it has to be the
    // one it was made with.
    const Picture& strip = keep(fillingStrip(numFrames));
    place<UIFilmstripSlider>("film slider", {30, 100}, param<FloatParameter>(level), strip, numFrames);
    place<UIFilmstripSlider>("sideways film", {100, 30}, param<FloatParameter>(pan), strip, numFrames,
                             SliderOrientation::horizontal);
    place<UIFilmstripKnob>("film knob", {60, 50}, param(voices), strip, numFrames);
    // Takes a press but must not change the value: its row expects a begin and an end with no set
    // between.
    place<UIFilmstripKnob>("disabled knob", {50, 50}, param(level), strip, numFrames).disable();
}

void SpareEditor::addMakersWidgets() {
    using namespace corvex;
    auto& levelParam = param<FloatParameter>(level);
    auto& panParam = param<FloatParameter>(pan);
    auto& powerParam = param<BoolParameter>(power);

    // The point travels 90 pixels each way.
    place<UIXYController>("xy pad", {99, 99}, levelParam, panParam, &powerParam).axisLock = true;

    auto& valueLabel = place<UIValueLabel>("value label", {100, 40}, testFont(), panParam);
    // Makes the label respond to drags and wheel. Its 40 pixels span pan's 200, so 10 pixels are
    // worth 50.
    valueLabel.sliderBehaviour = true;
    valueLabel.fontSizePx = 28;
    valueLabel.color = valueLabel.colorHovered = {240, 240, 240, 0};
    valueLabel.colorEdited = {255, 200, 100, 0};

    // Tracks of 80 pixels, which start 10 from the edge.
    auto& rawSlider = place<UIRawSlider>("raw slider", {20, 100}, levelParam, &powerParam);
    rawSlider.handleSizeHovered = 0.5f;
    auto& rawFader = place<UIRawSlider>("raw fader", {100, 20}, levelParam);
    rawFader.vertical = false;
    rawFader.handleStyle = RawSliderHandle::rectangle;
    rawFader.handleSizeHovered = rawFader.handleSize = 0.25f;
    rawFader.handleAspect = 2;
    rawFader.stripeRatio = 0.2f;

    // Four rows of 20 pixels leave 2 at the bottom, which gives the tests a place below the last
    // row.
    place<UIRadioButtonSet>("radio buttons", {60, 82}, param<IntegerParameter>(voices));
    place<UIClickableValue>("clickable value", {21, 21}, panParam, 40.0f).radius = 8;

    // Used again for the pages of the tab bar.
    Picture& ramp = keep(Picture(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ramp.at(x, y) = {std::uint8_t(17 * y), 200, 60, std::uint8_t(17 * x)};
    // The factor 17 takes the 16 steps from 0 to exactly 255: red grows downwards and opacity to
    // the right.
    place<UIDiffuseLayer>("diffuse layer", {80, 80}, ramp);
    place<UIChannelMixer>("channel mixer", {80, 80}).matrix = {{{1, 0.5f, 0}, {0, 1, 0}, {0, 0, 0.3f}}};

    auto& condSwitch = place<UICondSwitch>("cond switch", {40, 60}, param(solo));
    // Clicking the switch also brings about both conditions, so solo, power and voices all change
    // in one go.
    condSwitch.addCondition(powerParam, 1);
    condSwitch.addCondition(param(voices), 4);
    condSwitch.enableConditionsOnClick = true;
    // The condition is pan > 0, which the default of 0 does not meet. Forcing it sends pan to 100.
    place<UICondSlider>("cond slider", {40, 100}, levelParam)
        .condLogic.add({ConditionOp::greaterThan, &panParam, 0});
    place<UICondLED>("cond LED", {12, 12}).condLogic.addEqual(powerParam, 1);
    auto& condKnob = place<UICondKnob>("cond knob", {80, 80}, levelParam);
    condKnob.addCondition(powerParam, 1);
    condKnob.forceEnableOnInput = true;

    auto& pushRadio = place<UIPushRadio>("push radio", {100, 100}, 4, &param(voices));
    // The boxes leave a cross of 10 pixels between them, where a click must do nothing.
    pushRadio.setButtonsPositions(
        std::array<box2i, 4>{{{0, 0, 45, 45}, {55, 0, 100, 45}, {0, 55, 45, 100}, {55, 55, 100, 100}}});
    // Order for the wheel, as indices of buttons. From index 1 a notch down leads to index 3, so
    // voices go from 3 to 5; from index 0 a notch up wraps to index 2, which is 4 voices.
    pushRadio.setVisualOrder(std::array{0, 1, 3, 2});
    pushRadio.addCondition(powerParam, 1);
    pushRadio.forceEnableOnChange = true;

    auto& tabBar = place<UITabBar>("tab bar", {100, 100}, 2, &param(solo));
    tabBar.setButtonsPositions(std::array<box2i, 2>{{{0, 0, 50, 30}, {50, 0, 100, 30}}});
    for (const int tab : {0, 1}) {
        // Pages are placed in the editor's coordinates, hence the shift by the tab bar's corner.
        // They fill the space under its two buttons, left and right.
        auto& page = add<UIDiffuseLayer>(
            box2i::rectangle(50 * tab, 40, 50, 60).translate(tabBar.position().min), ramp);
        tabBar.addWidget(page, tab);
    }

    place<UIGlobalHint>("global hint", {100, 30}, testFont(), *client).fontSizePx = 13;
    // Acts on the compositor of the whole editor, so its intensity changes the light on the other
    // widgets too.
    place<UIPBRTuning>("pbr tuning", {100, 100}, dynamic_cast<PBRCompositor&>(root.compositor()))
        .globalIntensity = 1.5f;
}

} // namespace testing_support
