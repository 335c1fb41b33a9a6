#pragma once

#include "quorel/client.h"
#include "quorel/gui/editor.h"
#include "quorel/model/parameter_index.h"
#include "tests/support/editor_harness.h"

namespace testing_support {

/// What a `QuorelStage` must have before its harness opens.
struct QuorelParts {
    Owned<Client> client;
    quorel::QuorelGUI& editor = dynamic_cast<quorel::QuorelGUI&>(*client->ensureGraphics());
};

/// The whole plug-in, ready to process, with its editor open in a harness.
class QuorelStage : public QuorelParts, public EditorHarness {
public:
    explicit QuorelStage(Owned<Client> plugin = createClient<quorel::QuorelClient>());

    template <class Widget = UIElement>
    Widget& widget(std::string_view id) {
        auto* const found = dynamic_cast<Widget*>(editor.getElementById(id));
        require(found != nullptr, "no such widget");
        return *found;
    }
    using EditorHarness::centerOf;
    vec2i centerOf(std::string_view id) { return centerOf(widget(id)); }

    double plain(quorel::ParameterIndex index) const { return client->param(index).getPlain(); }
    /// Sets a plain value as a host does, and lets the editor's next tick come.
    void automate(quorel::ParameterIndex index, double plainValue);
    /// To the valid size nearest to `scale` times the default.
    bool setScale(double scale);

    /// Has the plug-in process a sixtieth of a second of a wide stereo chord. No heap call.
    void processTick(float gain = 1);
    /// Processes and ticks, without drawing.
    void play(double seconds, float gain = 1);

private:
    std::int64_t framesPlayed_ = 0;
};

} // namespace testing_support
