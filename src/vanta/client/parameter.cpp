/*
 * Moves a parameter's value between the host, the editor and the listeners. Each setter ends in
 * `store`, which writes the atomic and then bumps the client's change counter; the setters differ
 * in whom they tell afterwards. An edit count spans the editor's gestures: it hides nested ones
 * from the host and holds off the host's own values meanwhile. Begin and end calls must therefore
 * come in pairs.
 */
#include "vanta/client/parameter.h"

#include "vanta/client/client.h"

#include <algorithm>
#include <cmath>

namespace vanta {

Parameter::Parameter(int index, std::string_view name, std::string_view label, double min, double max,
                     double defaultValue)
    : index_(index), name_(name), label_(label), min_(min), max_(max), defaultValue_(defaultValue),
      value_(defaultValue) {}

Parameter& Parameter::nonAutomatable() {
    isAutomatable_ = false;
    return *this;
}

// Needs different limits, since equal ones can divide zero by zero. `std::clamp` lets a NaN
// through, so a NaN `plain` comes out as NaN.
double Parameter::fractionOfRange(double plain) const {
    return std::clamp((plain - min_) / (max_ - min_), 0.0, 1.0);
}

double Parameter::plainAtFraction(double fraction) const {
    return std::clamp(min_ + fraction * (max_ - min_), min_, max_);
}

double Parameter::fromNormalized(double normalized) const {
    // The comparison is false for NaN, which thus becomes 0; `std::clamp` would pass it on to the
    // curve.
    return curve(normalized > 0 ? std::min(normalized, 1.0) : 0.0);
}

void Parameter::setNormalized(double normalized) {
    if (!std::isnan(normalized))
        store(fromNormalized(normalized));
}

void Parameter::setFromHost(double normalized) {
    // During a gesture the host may echo older values back, which would pull the control away from
    // the user's hand.
    if (editCount_ > 0 || std::isnan(normalized))
        return;
    setNormalized(normalized);
    listeners_.notify(&IParameterListener::onParameterChanged, *this);
}

void Parameter::beginParamEdit() {
    // Increment and test are one atomic step, so of two gestures starting together only one sees
    // 1.
    const bool outermost = ++editCount_ == 1;
    if (IHostCommand* host = hostCommand(); host && outermost)
        host->beginParamEdit(index_);
    listeners_.notify(&IParameterListener::onBeginParameterEdit, *this);
}

void Parameter::setFromGUINormalized(double normalized) {
    if (!std::isnan(normalized))
        setPlainFromGUI(fromNormalized(normalized));
}

void Parameter::setPlainFromGUI(double plain) {
    if (std::isnan(plain))
        return;
    // Rounded before clamping: 2.6 becomes 3 for a discrete parameter, and the result still cannot
    // leave the range.
    const double value = std::clamp(isDiscrete() ? std::round(plain) : plain, min_, max_);
    // Stored before anyone is told, so a host or listener that reads the parameter back gets the
    // new value.
    store(value);
    if (IHostCommand* host = hostCommand())
        host->paramAutomate(index_, float(toNormalized(value)));
    listeners_.notify(&IParameterListener::onParameterChanged, *this);
}

void Parameter::endParamEdit() {
    if (IHostCommand* host = hostCommand(); host && editCount_ == 1)
        host->endParamEdit(index_);
    listeners_.notify(&IParameterListener::onEndParameterEdit, *this);
    // Lowered last: a value that the host sends from inside `endParamEdit`, or while the listeners
    // run, still counts as arriving during the gesture and is ignored.
    --editCount_;
}

void Parameter::beginParamHover() {
    listeners_.notify(&IParameterListener::onBeginParameterHover, *this);
}

void Parameter::endParamHover() {
    listeners_.notify(&IParameterListener::onEndParameterHover, *this);
}

std::string_view Parameter::stringFromNormalizedValue(double normalized, std::span<char> buffer) const {
    return toStringN(fromNormalized(normalized), buffer);
}

std::optional<double> Parameter::normalizedValueFromString(std::string_view text) const {
    const std::optional<double> plain = plainFromString(text);
    if (!plain)
        return std::nullopt;
    // Text can be a number and yet have no place on the curve: "-5" on a logarithmic parameter
    // gives the logarithm of a negative number, NaN, and so no value.
    const double normalized = toNormalized(*plain);
    return std::isnan(normalized) ? std::nullopt : std::optional(normalized);
}

void Parameter::store(double value) {
    value_ = value;
    // The value goes first and the count follows with release order, so a thread that acquires the
    // new count also sees the value. Without a client only the value is stored.
    if (client_ != nullptr)
        client_->parameterChanges_.fetch_add(1, std::memory_order_release);
}

IHostCommand* Parameter::hostCommand() const {
    return client_ != nullptr ? client_->hostCommand() : nullptr;
}

} // namespace vanta
