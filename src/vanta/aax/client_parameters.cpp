// The parameter list as the host sees it: the adapter's bypass, then the client's parameters.

#include "vanta/aax/client.h"
#include "vanta/aax/parameter_id.h"
#include "vanta/core/text.h"

#include <algorithm>
#include <functional>
#include <string>

namespace vanta::aax {
namespace {

constexpr std::string_view bypassName = "Master Bypass";
constexpr std::string_view on = "on";
constexpr std::string_view off = "off";
constexpr std::int32_t continuousSteps = 2048;
constexpr std::int32_t valueTextSize = 32;

bool isOn(double normalized) {
    // 0.5 itself counts as on, 0.49 as off. NaN fails the comparison and so counts as off.
    return normalized >= 0.5;
}

template <class Out, class Value>
Result store(Out* out, Value value) {
    *out = value;
    return success;
}

Result store(AAX_IString* out, std::string_view text) {
    // `Set` is given a C string, but a `string_view` need not end in a zero; the temporary string
    // supplies one and lives until the call returns.
    out->Set(std::string(text).c_str());
    return success;
}

std::string cut(std::string_view text, std::int32_t length) {
    // One character more than may be shown, for the terminator: "Master Bypass" at length 6 gets a
    // buffer of 7. A negative length counts as 0, which still leaves room for the terminator.
    std::string buffer(std::min(text.size(), std::size_t(std::max(length, 0))) + 1, '\0');
    copyText(buffer, text);
    // Drops the terminator and any unused zeros behind it, so that they do not count as part of
    // the text.
    return buffer.substr(0, buffer.find('\0'));
}

} // namespace

Parameter* AAXClient::findParameter(ParamID id) const {
    const std::optional<int> index = parseParameterID(id, client_->numParams());
    // The identifier is parsed against the current parameter count, and one that yields no index
    // gives null. The bypass is not a parameter of the client, so callers test for it before they
    // come here.
    return index ? &client_->param(*index) : nullptr;
}

template <class Out, class Value, class Get>
Result AAXClient::answer(ParamID id, Out* out, Value forBypass, Get get) const {
    // The bypass has no `Parameter` behind it and must be answered before the lookup.
    if (isBypassID(id))
        return store(out, forBypass);
    const Parameter* parameter = findParameter(id);
    // The type of `forBypass` also decides what the parameter's answer is converted to: a bypass
    // answer of 0.0 makes it a double. A string returned by `get` lives until this whole
    // expression ends, so a view of it is still valid while `store` copies the text out. For an
    // unknown identifier `out` stays untouched.
    return parameter != nullptr ? store(out, Value(std::invoke(get, *parameter))) : invalidParameterID;
}

Result AAXClient::GetNumberOfParameters(std::int32_t* count) {
    // One more than the client has, for the bypass at index 0.
    return store(count, client_->numParams() + 1);
}

Result AAXClient::GetMasterBypassParameter(AAX_IString* id) {
    return GetParameterIDFromIndex(0, id);
}

Result AAXClient::GetParameterIsAutomatable(ParamID id, Boolean* automatable) {
    return answer(id, automatable, Boolean(true), &Parameter::isAutomatable);
}

Result AAXClient::GetParameterNumberOfSteps(ParamID id, std::int32_t* steps) {
    return answer(id, steps, 2, [](const Parameter& parameter) {
        // Both ends of the range count: a parameter from 0 to 4 has 5 steps. The bypass, being on
        // or off, has 2.
        return parameter.isDiscrete() ? parameter.getPlainMax() - parameter.getPlainMin() + 1
                                      : continuousSteps;
    });
}

Result AAXClient::GetParameterName(ParamID id, AAX_IString* name) {
    return answer(id, name, bypassName, &Parameter::name);
}

Result AAXClient::GetParameterNameOfLength(ParamID id, AAX_IString* name, std::int32_t length) {
    // The cut string is a temporary that lasts until the return expression ends, which is long
    // enough for the view of it that `answer` receives.
    return answer(id, name, std::string_view(cut(bypassName, length)),
                  [length](const Parameter& parameter) { return cut(parameter.name(), length); });
}

Result AAXClient::GetParameterDefaultNormalizedValue(ParamID id, double* value) {
    return answer(id, value, 0.0, &Parameter::getNormalizedDefault);
}

Result AAXClient::GetParameterType(ParamID id, ParameterType* type) {
    return answer(id, type, ParameterType::discrete, [](const Parameter& parameter) {
        return parameter.isDiscrete() ? ParameterType::discrete : ParameterType::continuous;
    });
}

Result AAXClient::GetParameterIndex(ParamID id, std::int32_t* index) {
    // Shifted by one past the bypass; it must stay the inverse of GetParameterIDFromIndex.
    return answer(id, index, 0, [](const Parameter& parameter) { return parameter.index() + 1; });
}

Result AAXClient::GetParameterIDFromIndex(std::int32_t index, AAX_IString* id) {
    // An index equal to the client's count is valid because of the bypass: with 3 parameters the
    // host may ask for 0 to 3.
    if (index < 0 || index > client_->numParams())
        return invalidParameterIndex;
    // Host index 3 gives the identifier of the client's parameter 2.
    id->Set(index == 0 ? bypassID : ParameterID(index - 1).text());
    return success;
}

Result AAXClient::GetParameterValueFromString(ParamID id, double* value, const AAX_IString& text) {
    if (isBypassID(id))
        return store(value, text.Get() == on ? 1.0 : 0.0);
    const Parameter* parameter = findParameter(id);
    if (parameter == nullptr)
        return invalidParameterID;
    const std::optional<double> normalized = parameter->normalizedValueFromString(text.Get());
    return normalized ? store(value, *normalized) : invalidStringConversion;
}

Result AAXClient::GetParameterStringFromValue(ParamID id, double value, AAX_IString* text, std::int32_t) {
    // Declared out here so that text written into it outlives the lambda and can still be stored
    // by `answer`.
    char buffer[valueTextSize];
    // The text describes the `value` passed in, not the bypass's present state, which
    // GetParameterValueString gives.
    return answer(id, text, isOn(value) ? on : off, [&](const Parameter& parameter) {
        return parameter.stringFromNormalizedValue(value, buffer);
    });
}

Result AAXClient::GetParameterValueString(ParamID id, AAX_IString* text, std::int32_t maxLength) {
    char buffer[valueTextSize];
    // The host's length can shrink the room but not extend it past the buffer: 100 becomes 32, and
    // -1 becomes 0.
    const std::span<char> room(buffer, std::size_t(std::clamp(maxLength, 0, valueTextSize)));
    return answer(id, text, bypassed_ ? on : off,
                  [room](const Parameter& parameter) { return parameter.toDisplayN(room); });
}

Result AAXClient::GetParameterNormalizedValue(ParamID id, double* value) {
    return answer(id, value, bypassed_ ? 1.0 : 0.0, &Parameter::getNormalized);
}

Result AAXClient::SetParameterNormalizedValue(ParamID id, double value) {
    // Kept as a flag, so the exact number is lost: 0.7 is stored as on and reads back as 1.0. The
    // flag is atomic because parameters may be set while the audio thread runs.
    if (isBypassID(id))
        return store(&bypassed_, isOn(value));
    Parameter* parameter = findParameter(id);
    if (parameter == nullptr)
        return invalidParameterID;
    parameter->setFromHost(value);
    return success;
}

Result AAXClient::SetParameterNormalizedRelative(ParamID id, double delta) {
    double value = 0;
    const Result result = GetParameterNormalizedValue(id, &value);
    // For the bypass the sum is reduced to on or off again: from 1.0, a delta of -0.4 gives 0.6
    // and leaves it on, while -0.6 gives 0.4 and turns it off. An unknown identifier returns the
    // error of the read, and nothing is set.
    return result == success ? SetParameterNormalizedValue(id, value + delta) : result;
}

Result AAXClient::UpdateParameterNormalizedValue(ParamID id, double value, std::int32_t /*source*/) {
    // An update takes effect at once, exactly as a set does, wherever it came from.
    return SetParameterNormalizedValue(id, value);
}

Result AAXClient::UpdateParameterNormalizedRelative(ParamID id, double delta) {
    return SetParameterNormalizedRelative(id, delta);
}

Result AAXClient::GetNumberOfChanges(std::int32_t* count) {
    // The listener masks its count to 31 bits, so after 2147483647 it starts again at 0 and does
    // not turn negative. What matters to a reader is that the number differs from the last one
    // seen.
    return store(count, listener_.count());
}

} // namespace vanta::aax
