#pragma once

#include "corvex/gui/raw_layer.h"
#include "corvex/os/console.h"
#include "quorel/gui/art.h"
#include "quorel/gui/feedback_view.h"
#include "quorel/gui/mode_menu.h"
#include "quorel/model/pan_mode.h"
#include "vanta/client/client.h"
#include "vanta/pbrwidgets/color_correction.h"
#include "vanta/pbrwidgets/pbr_background_gui.h"
#include "vanta/wren/wren_support.h"

namespace quorel {

/// The editor's first base, so that the art is under way before the background's own decoding starts.
struct EditorArtOwner {
    const std::shared_ptr<EditorArt> art = EditorArt::shared();
};

/// The plug-in's editor. This class builds the widgets and follows the pan mode; their styles, and the places
/// of those that every mode shows, come from the script assets/editor/plugin.wren.
///
/// A change of "Enabled" or "Pan Mode", from whichever thread, takes effect on the next animation tick.
class QuorelGUI final : private EditorArtOwner, public vanta::PBRBackgroundGUI, public FeedbackReceiver {
public:
    /// `client` has the parameters of quorel/model, and outlives the editor.
    explicit QuorelGUI(vanta::Client& client);
    ~QuorelGUI() override;

    void reflow() override;
    void onAnimate(double dt, double time) override;

private:
    /// A widget's text size, and what that is at a scale of 1.
    struct ScaledText {
        float* sizePx;
        float designSize;
    };

    template <class Widget, class... Arguments>
    Widget& add(std::string_view id, Arguments&&... arguments);
    void lightScene();
    void addPanelsAndControls();
    void addLabels();
    void addModeSelection();
    void addHeader();
    void addOverlays();
    void startScript();

    float scale() const;
    PanMode panMode() const { return PanMode(int(panMode_.parameter().getPlain())); }
    void followParameters();
    void setVisibleWidgetsForMode(PanMode mode);
    void moveWidgetsForMode(PanMode mode);

    vanta::Client& client_;
    vanta::WrenSupport scripts_{context()};

    // The tree owns the widgets.
    vanta::Vec<vanta::UIElement*> modeDependent_;
    vanta::Vec<ScaledText> texts_;
    UIModeMenu* modeMenu_ = nullptr;
    corvex::UIRawLayer* rawLayer_ = nullptr;
    corvex::UICorvexConsole* console_ = nullptr;
    vanta::UIColorCorrection* colorCorrection_ = nullptr;
    vanta::Owned<FeedbackView> feedbackView_;

    vanta::ParameterWatch enabled_;
    vanta::ParameterWatch panMode_;
};

} // namespace quorel
