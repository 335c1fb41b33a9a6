#pragma once

#include "vanta/client/parameters.h"
#include "vanta/gui/parameter_gestures.h"
#include "vanta/gui/parameter_watch.h"

namespace corvex {

/// The optional on/off parameter of the section that a control belongs to. A change redraws the control.
class SectionSwitch {
public:
    SectionSwitch(vanta::UIElement& control, vanta::BoolParameter* parameter) {
        if (parameter)
            watch_.emplace(*parameter, control);
    }

    /// A section without a switch is on.
    bool isOn() const { return !watch_ || watch_->parameter().getPlain() != 0; }

    /// A gesture of its own.
    void enableSectionIfDisabled() {
        if (watch_ && !isOn()) {
            const vanta::ScopedParamEdit edit(watch_->parameter());
            watch_->parameter().setPlainFromGUI(1);
        }
    }

private:
    std::optional<vanta::ParameterWatch> watch_;
};

} // namespace corvex
