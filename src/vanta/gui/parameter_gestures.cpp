/*
 * Turns wheel notches, clicks and drags into parameter values. The wheel and cycling wrap their
 * change in a gesture of their own, while a drag only returns the new value for its caller to set.
 */
#include "vanta/gui/parameter_gestures.h"

#include <algorithm>

namespace vanta {

void stepByWheel(Parameter& parameter, int notches, MouseState state, float steps) {
    const ScopedParamEdit edit(parameter);
    const double current = parameter.getNormalized();
    const double step = parameter.isDiscrete() ? 1 / (parameter.getPlainMax() - parameter.getPlainMin())
                                               : fineFactor(state) / steps;
    const double target = std::clamp(current + notches * step, 0.0, 1.0);
    if (target != current)
        parameter.setFromGUINormalized(target);
}

void cycleValue(Parameter& parameter, int steps) {
    const ScopedParamEdit edit(parameter);
    const double lowest = parameter.getPlainMin();
    const int count = int(parameter.getPlainMax() - lowest) + 1;
    // Adding `count` keeps the remainder from going negative: with values 0 to 3, one step down
    // from 0 gives (0 - 1 + 4) % 4 = 3.
    parameter.setPlainFromGUI(lowest + (int(parameter.getPlain() - lowest) + steps % count + count) % count);
}

std::optional<double> Crosspoints::drag(const Parameter& parameter, double value, double change, int position,
                                        MouseState state) {
    if (position > lower_ || position < upper_)
        return std::nullopt;

    const double target =
        state.altPressed ? parameter.getNormalizedDefault() : value + change * fineFactor(state);
    // Only the step that reaches the end records the position, so dragging on does not move the
    // place where the value comes loose.
    if (target > 0)
        lower_ = never;
    else if (value > 0)
        lower_ = position;
    if (target < 1)
        upper_ = -never;
    else if (value < 1)
        upper_ = position;
    return std::clamp(target, 0.0, 1.0);
}

} // namespace vanta
