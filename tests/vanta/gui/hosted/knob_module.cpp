// A CLAP module whose editor, 200 x 120 or twice that, is a knob without glow on the left and a resize
// corner.

#include "tests/support/parameter_client.h"
#include "vanta/clap/entry.h"
#include "vanta/flatwidgets/window_resizer.h"
#include "vanta/gui/graphics.h"
#include "vanta/pbrwidgets/knob.h"

namespace testing_support {
namespace {

constexpr float scales[] = {1, 2};

class KnobEditor final : public GUIGraphics {
public:
    explicit KnobEditor(Parameter& parameter)
        : GUIGraphics(SizeConstraints::discreteScales({200, 120}, scales), UIElementFlags::drawsPBR),
          knob_(addChild<UIKnob>(parameter)) {
        knob_.setPosition({10, 10, 110, 110});
        for (RGBA* color :
             {&knob_.LEDDiffuseLit, &knob_.LEDDiffuseUnlit, &knob_.litTrailDiffuse, &knob_.unlitTrailDiffuse})
            color->a = 0;
    }
    ~KnobEditor() override { shutDown(); }

    void reflow() override { corner_.setPosition({width() - 20, height() - 20, width(), height()}); }

    /// The up arrow turns the knob as a notch of the wheel does.
    bool onKeyDown(Key key) override { return key == Key::upArrow && knob_.onMouseWheel(50, 50, 0, 1, {}); }

private:
    UIKnob& knob_;
    UIWindowResizer& corner_ = addChild<UIWindowResizer>();
};

Owned<Client> createKnobClient() {
    auto client = makeClient<ParameterClient>(mallocNew<LinearFloatParameter>(0, "Amount", "", 0, 1, 0.5, 2));
    client->makeEditor = [](Client& owner) -> Owned<IGraphics> {
        return mallocNew<KnobEditor>(owner.param(0));
    };
    return client;
}

} // namespace
} // namespace testing_support

extern "C" [[gnu::visibility("default")]] constinit const vanta::clap::clap_plugin_entry clap_entry =
    vanta::clap::entryFor<testing_support::createKnobClient>;
