#pragma once

#include "vanta/client/parameter.h"
#include "vanta/core/pinned.h"
#include "vanta/window/input.h"

#include <limits>
#include <optional>

namespace vanta {

// What the mouse means to every control of a parameter.

/// A gesture that begins and ends within one event.
class ScopedParamEdit : Pinned {
public:
    explicit ScopedParamEdit(Parameter& parameter) : parameter_(parameter) { parameter_.beginParamEdit(); }
    ~ScopedParamEdit() { parameter_.endParamEdit(); }

private:
    Parameter& parameter_;
};

/// A double click or an Alt click.
inline bool isResetClick(bool isDoubleClick, MouseState state) {
    return isDoubleClick || state.altPressed;
}

/// To be called inside a gesture.
inline void resetToDefault(Parameter& parameter) {
    parameter.setPlainFromGUI(parameter.getPlainDefault());
}

/// Ctrl or Shift makes a drag or a wheel step ten times finer.
inline double fineFactor(MouseState state) {
    return state.ctrlPressed || state.shiftPressed ? 0.1 : 1.0;
}

/// A whole gesture of the wheel. A notch is one value of a discrete parameter, and otherwise the normalized
/// range over `steps`, times the fine factor.
void stepByWheel(Parameter& parameter, int notches, MouseState state, float steps);

/// A whole gesture that moves a discrete parameter by `steps` values, wrapping around at either end.
void cycleValue(Parameter& parameter, int steps);

/// Where a drag ran into either end of the range. The value stays there until the pointer is back at that
/// place.
class Crosspoints {
public:
    void clear() { *this = {}; }

    /// One step of a drag from the normalized `value` by `change`, or to the default while Alt is held.
    /// `position` is the pointer's, and grows in the direction that lowers the value. Nothing while the value
    /// is held.
    std::optional<double> drag(const Parameter& parameter, double value, double change, int position,
                               MouseState state);

private:
    static constexpr int never = std::numeric_limits<int>::max();

    int lower_ = never;
    int upper_ = -never;
};

} // namespace vanta
