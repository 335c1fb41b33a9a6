#pragma once

#include "vanta/client/parameter.h"
#include "vanta/gui/element.h"

#include <atomic>
#include <functional>

namespace vanta {

enum class ParameterEvent {
    changed, ///< On any thread, the audio thread included. The other events come from the window.
    beginEdit,
    endEdit,
    beginHover,
    endHover,
};

/// How a widget follows a parameter: a member that listens from its construction to its destruction.
///
/// The audio thread calls a listener for as long as it is registered, also while the widget's constructors
/// and destructors run. So a widget never is the listener: this object is, and it touches only its own flags
/// and the widget's dirty mark. The widget reads the parameter when it next draws or animates.
class ParameterWatch final : IParameterListener, Pinned {
public:
    enum class Redraw {
        onChange,
        onAnyEvent, ///< For a widget that shows `isEdited` or `isHovered`.
    };

    /// Marks nothing dirty: the owner asks `takeChange` on its tick.
    explicit ParameterWatch(Parameter& parameter);
    ParameterWatch(Parameter& parameter, UIElement& widget, Redraw redraw = Redraw::onChange,
                   UILayer layer = UILayer::guessFromFlags);
    /// For what flags cannot express. Declare the watch after every member that `handler` uses, and on a
    /// change let it do no more than store atomics and mark dirty: no virtual call, no allocation.
    ParameterWatch(Parameter& parameter, std::function<void(ParameterEvent)> handler);
    ~ParameterWatch();

    Parameter& parameter() const { return parameter_; }

    /// Whether the value changed since the last call; true the first time. Read the value after asking.
    bool takeChange() { return changed_.exchange(false); }
    /// Whether any widget of the editor has a gesture open on the parameter.
    bool isEdited() const { return openEdits_ > 0; }
    /// Whether the pointer is over a control of the parameter.
    bool isHovered() const { return hovered_; }

private:
    void onParameterChanged(Parameter& parameter) override;
    void onBeginParameterEdit(Parameter& parameter) override;
    void onEndParameterEdit(Parameter& parameter) override;
    void onBeginParameterHover(Parameter& parameter) override;
    void onEndParameterHover(Parameter& parameter) override;

    Parameter& parameter_;
    const std::function<void(ParameterEvent)> handler_;
    std::atomic<bool> changed_{true};
    std::atomic<int> openEdits_{0};
    std::atomic<bool> hovered_{false};
};

} // namespace vanta
