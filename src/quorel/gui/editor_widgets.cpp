/*
 * Creates the editor's widgets and binds them to parameters, shared art and one another. Most get
 * an id, by which the mode layouts find them. Those that change with the pan mode also go into
 * modeDependent_, and text sizes that follow the window go into texts_ for reflow. The mode menu
 * must be added before the overlays, which attach the console hint to it.
 */
#include "corvex/gui/dropdown.h"
#include "corvex/gui/image_panel.h"
#include "corvex/gui/image_slider.h"
#include "corvex/gui/power_toggle.h"
#include "corvex/gui/raw_value_label.h"
#include "corvex/os/console_hint.h"
#include "quorel/gui/assets.h"
#include "quorel/gui/close_cross.h"
#include "quorel/gui/editor.h"
#include "quorel/gui/mode_arrow.h"
#include "quorel/gui/mode_display.h"
#include "quorel/gui/widget_tables.h"
#include "vanta/flatwidgets/window_resizer.h"
#include "vanta/graphics/image_loading.h"
#include "vanta/pbrwidgets/image_knob.h"
#include "vanta/pbrwidgets/logo.h"

namespace quorel {

using namespace corvex;
using namespace vanta;

namespace {

/// What lies above the controls, which are at 0.
enum ZOrder : int {
    // The cross lies above the menu it closes, and the colour correction above everything, so that
    // it grades the whole picture.
    dropdownZ = 2,
    menuZ = 5,
    crossZ = 6,
    rawLayerZ = 8,
    resizerZ = 9,
    consoleZ = 10,
    consoleHintZ = 11,
    colorCorrectionZ = 12,
};

constexpr float dropdownTextSize = 19;
constexpr float menuTextSize = 16;

constexpr int consoleArtIndex = 8;
constexpr int consoleTheme = 15;
constexpr int consoleBoxColor = 10;

} // namespace

// The tree owns the new widget; the reference returned is only borrowed.
template <class Widget, class... Arguments>
Widget& QuorelGUI::add(std::string_view id, Arguments&&... arguments) {
    Widget& widget = addChild<Widget>(std::forward<Arguments>(arguments)...);
    widget.setId(id);
    return widget;
}

void QuorelGUI::addPanelsAndControls() {
    // The tables name a picture by pointer to member, which is applied here to the shared art.
    for (const auto& [id, image] : widgets::panels)
        modeDependent_.pushBack(&add<UIImagePanel>(id, *((*art).*image)));
    for (const auto& [id, parameter] : widgets::sliders) {
        modeDependent_.pushBack(&add<UIImageSlider>(id, *art->imgSliderHandle, client_.param(parameter),
                                                    SliderOrientation::horizontal));
    }
    for (const auto& [id, parameter] : widgets::knobs)
        modeDependent_.pushBack(&add<UIImageKnob>(id, *art->imgKnob, client_.param(parameter)));

    auto& law = add<UIDropdown>("lawDropdown", art->fontBold, client_.param<EnumParameter>(paramPanLaw),
                                PAN_LAW_LABELS);
    law.setZOrder(dropdownZ);
    modeDependent_.pushBack(&law);
    // Keeps the address of the widget's own size field, to which reflow writes the design size
    // times the scale: 19 at a scale of 1.5 gives 28.5.
    texts_.pushBack({&law.textSizePx, dropdownTextSize});
}

void QuorelGUI::addLabels() {
    // Takes content by reference and of either kind, so that fixed captions and live parameter
    // values share one path.
    const auto addLabel = [this](std::string_view id, auto& content, float textSize) {
        auto& label = add<UIRawValueLabel>(id, art->fontBold, content);
        modeDependent_.pushBack(&label);
        texts_.pushBack({&label.fontSizePx, textSize});
    };
    for (const auto& [id, text, textSize] : widgets::captions)
        addLabel(id, text, textSize);
    for (const auto& [id, parameter, textSize] : widgets::values)
        addLabel(id, client_.param(parameter), textSize);
}

void QuorelGUI::addModeSelection() {
    auto& mode = client_.param<EnumParameter>(paramPanMode);
    // Both arrows work on the same parameter and differ in picture and direction.
    add<UIQuorelModeArrow>("modeUp", *art->imgArrowUp, mode, +1);
    add<UIQuorelModeArrow>("modeDown", *art->imgArrowDown, mode, -1);

    // Comes before the cross and the display, as both take a reference to it.
    modeMenu_ = &add<UIModeMenu>("modeMenu", mode, art->modeAtlas, art->fontBold, art->fontSemibold);
    modeMenu_->setZOrder(menuZ);
    texts_.pushBack({&modeMenu_->fontSizePx, menuTextSize});
    modeMenu_->cross = &add<UIQuorelCross>("cross", *modeMenu_);
    modeMenu_->cross->setZOrder(crossZ);

    add<UIModeDisplay>("modeDisplay", mode, art->modeAtlas, *modeMenu_);
}

void QuorelGUI::addHeader() {
    add<UIPowerToggle>("powerToggle", client_.param(paramEnabled));
    auto& meter = add<UILevelMeter>("outputMeter");
    auto& phaseDisplay = add<UIQuorelPhaseDisplay>("outputPhaseDisplay");
    // The view borrows the two widgets, which stay in the tree, and feeds them on each animation
    // tick.
    feedbackView_ = mallocNew<FeedbackView>(meter, phaseDisplay);
    add<UILogo>("logo", loadOwnedImage(assets::logo())).link = QUOREL_HOME_PAGE;
}

void QuorelGUI::addOverlays() {
    // Has no id, as reflow stretches it over the whole window through the pointer kept here.
    rawLayer_ = &addChild<UIRawLayer>(art->rawLayerImage);
    // Matches the pixels, whose colours the loader has already multiplied by alpha; otherwise
    // alpha would count twice.
    rawLayer_->setPremultiplied(true);
    rawLayer_->setZOrder(rawLayerZ);

    add<UIWindowResizer>("resizer").setZOrder(resizerZ);

    console_ = &addChild<UICorvexConsole>(client_, consoleArtIndex, consoleArtIndex);
    console_->theme = consoleTheme;
    console_->boxForeground = consoleBoxColor;
    console_->setZOrder(consoleZ);
    // Needs both the console just made and the menu from addModeSelection.
    modeMenu_->consoleHint = &add<UICorvexConsoleHint>("_consoleHint", *console_);
    modeMenu_->consoleHint->setZOrder(consoleHintZ);

    colorCorrection_ = &addChild<UIColorCorrection>();
    colorCorrection_->setZOrder(colorCorrectionZ);
}

} // namespace quorel
