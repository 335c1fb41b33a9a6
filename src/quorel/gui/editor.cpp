/*
 * Runs the editor: it builds the scene once, then keeps it in step with the window size and two
 * parameters. The constructor lights the background, adds the widgets and hands them to the
 * script. Later, reflow places and scales everything for a new size, while each animation tick
 * picks up parameter changes and passes feedback to the meters. The layout table of the pan mode
 * decides which mode-dependent widgets show and where.
 */
#include "quorel/gui/editor.h"

#include "quorel/gui/assets.h"
#include "quorel/gui/layout.h"
#include "quorel/gui/script_exports.h"
#include "quorel/model/parameter_index.h"
#include "vanta/gui/pbr_compositor.h"

namespace quorel {

using namespace vanta;

namespace {

constexpr float scales[] = {0.75f, 0.875f, 1, 1.125f, 1.25f, 1.375f, 1.5f, 1.625f,
                            1.75f, 1.875f, 2, 2.125f, 2.25f, 2.375f, 2.5f};

/// How far a widget's shadow and glow reach, in pixels.
constexpr int updateMargin = 27;

// Lift, gamma, gain and contrast of red, green and blue. Switched off, the editor turns pale and cold.
constexpr UIColorCorrection::Matrix lookEnabled{
    {{0, 1.1f, 1.23f, 0}, {0, 1.05f, 1.24f, 0.07f}, {0, 1.1f, 1.22f, 0.07f}}};
// Against lookEnabled, the gain of red and green falls to about 0.7 of its value but that of blue
// only to about 0.9, and the raised lift lightens the blacks.
constexpr UIColorCorrection::Matrix lookDisabled{
    {{0.1f, 1.1f, 0.85608f, 0}, {0.1f, 1.05f, 0.86304f, 0.07f}, {0.18f, 1.1f, 1.103856f, 0.07f}}};

} // namespace

// The order matters: widgets borrow the decoded pictures, so decoding ends first; the script
// styles widgets that must exist by then; and followParameters uses the colour correction and the
// list of mode-dependent widgets.
QuorelGUI::QuorelGUI(Client& client)
    : PBRBackgroundGUI(SizeConstraints::discreteScales(designSize, scales), backgroundPictures()),
      client_(client), enabled_(client.param(paramEnabled)), panMode_(client.param(paramPanMode)) {
    art->finishDecoding();
    lightScene();
    addPanelsAndControls();
    addLabels();
    addModeSelection();
    addHeader();
    addOverlays();
    startScript();
    followParameters();
}

QuorelGUI::~QuorelGUI() {
    // Called in the body, while the scripts and the other members still exist.
    shutDown();
}

void QuorelGUI::lightScene() {
    auto& lights = static_cast<PBRCompositor&>(compositor());
    lights.light1Color({0.3798443f, 0.3580976f, 0.3798443f});
    lights.light2Dir({-0.1452699f, 0.9684663f, 0.2024095f});
    lights.light2Color({0.4650289f, 0.4445224f, 0.4908085f});
    lights.light3Dir({0, 0.9950371f, 0.0995037f});
    lights.light3Color({0.2531655f, 0.2280285f, 0.2154600f});
    lights.ambientLight(0);
    lights.skyboxAmount(0.945f);
    setUpdateMargin(updateMargin);
}

void QuorelGUI::startScript() {
    context().setUserPointer(0, &scripts_);
    scripts_.addModuleSource("plugin", asText(assets::pluginScript()));
    registerEditorExports(scripts_);
    scripts_.callCreateUI();
}

float QuorelGUI::scale() const {
    return float(width()) / float(designSize.x);
}

// The script runs before moveWidgetsForMode, so where both place a widget, the mode's layout has
// the last word.
void QuorelGUI::reflow() {
    for (const ScaledText& text : texts_)
        *text.sizePx = text.designSize * scale();
    for (UIElement* const layer : std::initializer_list<UIElement*>{rawLayer_, colorCorrection_, modeMenu_})
        layer->setPosition({0, 0, width(), height()});
    console_->setUIScale(scale());
    scripts_.callReflow();
    moveWidgetsForMode(panMode());
}

void QuorelGUI::onAnimate(double dt, double /*time*/) {
    followParameters();
    if (scripts_.advanceReloadTimer(dt))
        scripts_.callReflow();
    feedbackView_->update(feedbackQueue(), dt);
}

void QuorelGUI::followParameters() {
    if (enabled_.takeChange()) {
        const bool isEnabled = enabled_.parameter().getPlain() != 0;
        colorCorrection_->setLiftGammaGainContrastRGB(isEnabled ? lookEnabled : lookDisabled);
    }
    if (panMode_.takeChange()) {
        const PanMode mode = panMode();
        setVisibleWidgetsForMode(mode);
        moveWidgetsForMode(mode);
    }
}

// A mode-dependent widget that the mode's layout leaves out is hidden, just like one listed as not
// shown. Visibility depends on the mode alone, so reflow needn't repeat this.
void QuorelGUI::setVisibleWidgetsForMode(PanMode mode) {
    const Vec<Placement> layout = layoutOf(mode);
    for (UIElement* const widget : modeDependent_) {
        const auto placement = std::ranges::find(layout, widget->id(), &Placement::id);
        widget->setVisible(placement != layout.end() && placement->shown);
    }
}

void QuorelGUI::moveWidgetsForMode(PanMode mode) {
    // An entry without a box leaves the widget where it is. One with a box must name an existing
    // widget, as the result of the lookup is used unchecked.
    for (const auto& [id, box, shown] : layoutOf(mode)) {
        if (box)
            getElementById(id)->setPosition(toPixels(*box, scale()));
    }
}

} // namespace quorel
