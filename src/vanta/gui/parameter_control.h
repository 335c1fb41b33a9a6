#pragma once

#include "vanta/gui/element.h"
#include "vanta/gui/parameter_watch.h"

namespace vanta {

/// The base of a widget that edits one parameter, which outlives it. It redraws when the parameter changes,
/// reports the hover to the parameter's listeners, and makes each drag one gesture. `Base` may be a buffered
/// element.
template <class Base = UIElement>
class UIParameterControl : public Base {
public:
    UIParameterControl(UIContext& context, UIElementFlags flags, Parameter& parameter,
                       ParameterWatch::Redraw redraw = ParameterWatch::Redraw::onChange)
        : Base(context, flags), watch_(parameter, *this, redraw) {}

    Parameter& parameter() const { return watch_.parameter(); }

    void onMouseEnter() override {
        parameter().beginParamHover();
        this->setDirtyWhole();
    }
    void onMouseExit() override {
        parameter().endParamHover();
        this->setDirtyWhole();
    }
    void onBeginDrag() override {
        parameter().beginParamEdit();
        this->setDirtyWhole();
    }
    void onStopDrag() override {
        parameter().endParamEdit();
        this->setDirtyWhole();
    }

protected:
    ParameterWatch& watch() { return watch_; }

private:
    ParameterWatch watch_;
};

} // namespace vanta
