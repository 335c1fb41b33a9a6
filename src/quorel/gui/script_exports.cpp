/*
 * Builds compile-time descriptions of the editor's widget classes and hands them to the script
 * engine in a single call. A description ties a class name, given as a string, to pointers to the
 * data members that a script may style. The descriptions are constants in the unnamed namespace,
 * and `registerEditorExports` gathers them in one list with three that vanta supplies. A new
 * widget therefore takes two edits here: a description, and an entry in that list.
 */
#include "quorel/gui/script_exports.h"

#include "corvex/gui/dropdown.h"
#include "corvex/gui/image_panel.h"
#include "corvex/gui/image_slider.h"
#include "corvex/gui/level_meter.h"
#include "corvex/gui/power_toggle.h"
#include "corvex/gui/raw_value_label.h"
#include "corvex/os/console_hint.h"
#include "quorel/gui/close_cross.h"
#include "quorel/gui/mode_arrow.h"
#include "quorel/gui/mode_display.h"
#include "quorel/gui/phase_display.h"
#include "vanta/wren/stock_exports.h"

namespace quorel {
namespace {

using vanta::describeClass;

using Panel = corvex::UIImagePanel;
// The members are template arguments, so one that is renamed or made private in the widget stops
// the build here. The string has no such check: it has to be kept equal to the name that scripts
// use by hand.
constexpr auto imagePanel =
    describeClass<Panel, &Panel::emissive, &Panel::drawsToDiffuse, &Panel::drawsToDepth,
                  &Panel::drawsToMaterial, &Panel::flipX, &Panel::flipY>("corvex.gui.UIImagePanel");

using Menu = UIModeMenu;
constexpr auto modeMenu =
    describeClass<Menu, &Menu::bgColor, &Menu::tileHeight, &Menu::margin, &Menu::tileBackground,
                  &Menu::tileBackgroundOver, &Menu::tileBackgroundCurrent, &Menu::shadowColorOver,
                  &Menu::shadowColorCurrent, &Menu::shadowLength, &Menu::dirtyLength, &Menu::tileBorderRadius,
                  &Menu::fontSizePx, &Menu::textY, &Menu::textXBody, &Menu::textYBody2, &Menu::textXTitle,
                  &Menu::textDirtyWidth, &Menu::textColorTitle>("quorel.gui.UIModeMenu");

using Display = UIModeDisplay;
constexpr auto modeDisplay =
    describeClass<Display, &Display::premul, &Display::bgColor, &Display::bgColorOver, &Display::bgColorDrag,
                  &Display::borderRadius>("quorel.gui.UIModeDisplay");

using Arrow = UIQuorelModeArrow;
constexpr auto modeArrow =
    describeClass<Arrow, &Arrow::emissive, &Arrow::emissiveHovered, &Arrow::emissiveDragged,
                  &Arrow::drawsToDiffuse, &Arrow::drawsToDepth, &Arrow::drawsToMaterial>(
        "quorel.gui.UIQuorelModeArrow");

using Slider = corvex::UIImageSlider;
constexpr auto imageSlider =
    describeClass<Slider, &Slider::emissive, &Slider::emissiveHovered, &Slider::emissiveDragged,
                  &Slider::drawsToDiffuse, &Slider::drawsToDepth, &Slider::drawsToMaterial,
                  &Slider::trailEnabled, &Slider::trailDiffuse, &Slider::trailDiffuseDrag,
                  &Slider::trailDepth, &Slider::trailMaterial, &Slider::trailMaterialDrag,
                  &Slider::trailWidth, &Slider::trailExtent, &Slider::trailBase, &Slider::trailOffsetX,
                  &Slider::trailOffsetY, &Slider::trailAlpha, &Slider::capEnabled, &Slider::capScaleX,
                  &Slider::capScaleY, &Slider::flipX, &Slider::flipY, &Slider::steps>(
        "corvex.gui.UIImageSlider");

using Button = corvex::UICornerButton;
// Has to stand before the two descriptions that follow, because they take its address. That
// address is a constant expression only since the object has static storage, as it does at
// namespace scope. The string says `corvex.os` although the class is in namespace `corvex`, so a
// script name cannot be worked out from the C++ one.
constexpr auto cornerButton =
    describeClass<Button, &Button::color, &Button::colorBorder, &Button::colorBackground,
                  &Button::colorHighlight, &Button::borderRadius>("corvex.os.UICornerButton");
// Names no members of its own. The second argument points to the corner button's description,
// which keeps the five style members listed in one place.
constexpr auto consoleHint =
    describeClass<corvex::UICorvexConsoleHint>("corvex.os.UICorvexConsoleHint", &cornerButton);
constexpr auto cross = describeClass<UIQuorelCross>("quorel.gui.UIQuorelCross", &cornerButton);

using Label = corvex::UIRawValueLabel;
constexpr auto rawValueLabel =
    describeClass<Label, &Label::fontSizePx, &Label::letterSpacing, &Label::color, &Label::colorHovered,
                  &Label::colorEdited, &Label::colorLabel, &Label::showUnit, &Label::spaceSep,
                  &Label::sliderBehaviour, &Label::sensitivity, &Label::labelBehaviour,
                  &Label::holdDurationEdit, &Label::holdDurationHover, &Label::isPBR, &Label::alignBaseline,
                  &Label::horzAlign>("corvex.gui.UIRawValueLabel");

using Toggle = corvex::UIPowerToggle;
constexpr auto powerToggle =
    describeClass<Toggle, &Toggle::colorOn, &Toggle::colorOff, &Toggle::colorOnHovered,
                  &Toggle::colorOffHovered>("corvex.gui.UIPowerToggle");

using List = corvex::UIDropdown;
constexpr auto dropdown =
    describeClass<List, &List::menuColor, &List::menuColorSelected, &List::menuColorCurrent,
                  &List::textEnabled, &List::textSizePx, &List::textColor, &List::textColorSelected>(
        "corvex.gui.UIDropdown");

using Meter = corvex::UILevelMeter;
constexpr auto levelMeter =
    describeClass<Meter, &Meter::maxdB, &Meter::mindB, &Meter::GRmaxdB, &Meter::GRmindB,
                  &Meter::colorBackground, &Meter::borderRadius, &Meter::colorPeak, &Meter::colorRMS,
                  &Meter::colorGR, &Meter::colorThr, &Meter::colorThr2, &Meter::thrSize, &Meter::marginHorz,
                  &Meter::marginVert>("corvex.gui.UILevelMeter");

using Scope = UIQuorelPhaseDisplay;
// Covers the eight public data members of the display. The widths and `extentAmount` are fractions
// of the widget's width, so one style holds at different sizes: at 200 pixels wide, the default
// `lineWidth` of 0.022 gives 4.4 pixels. `compositeOp` is a plain `int`, so it takes the number of
// the operation and not an enumerator.
constexpr auto phaseDisplay =
    describeClass<Scope, &Scope::backgroundColor, &Scope::borderRadius, &Scope::axisColor, &Scope::axisWidth,
                  &Scope::lineColor, &Scope::lineWidth, &Scope::extentAmount, &Scope::compositeOp>(
        "quorel.gui.UIQuorelPhaseDisplay");

} // namespace

void registerEditorExports(vanta::WrenSupport& scripts) {
    namespace stock = vanta::exports;
    // `cornerButton` is left out on purpose of the list itself and is reached through
    // `consoleHint` and `cross`. A description that is defined above but not named here still
    // compiles, yet is not passed to `scripts`.
    scripts.registerScriptExports({stock::windowResizer, imagePanel, modeMenu, modeDisplay, modeArrow,
                                   imageSlider, stock::imageKnob, consoleHint, rawValueLabel, powerToggle,
                                   dropdown, cross, levelMeter, phaseDisplay, stock::logo});
}

} // namespace quorel
