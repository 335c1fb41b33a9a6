// A parameter's identifier is its index.

#include "vanta/clap/extensions.h"
#include "vanta/core/text.h"

#include <string>

namespace vanta::clap {
namespace {

// The identifier comes from the host, so it is checked in its unsigned form before the cast to
// int. Null stands for an unknown one, and the callers turn it into failure.
const Parameter* findParam(CLAPClient& self, clap_id id) {
    return self.client().isValidParamIndex(id) ? &self.client().param(int(id)) : nullptr;
}

// Enum parameters are recognised by their type, apart from the test for discrete ones.
std::uint32_t flagsOf(const Parameter& parameter) {
    const bool isEnum = dynamic_cast<const EnumParameter*>(&parameter) != nullptr;
    return paramRequiresProcess | (parameter.isAutomatable() ? paramIsAutomatable : 0) |
           (parameter.isDiscrete() ? paramIsStepped : 0) | (isEnum ? paramIsEnum : 0);
}

std::uint32_t plugin_params_count(CLAPClient& self) {
    return std::uint32_t(self.client().numParams());
}

// Has a lasting effect besides filling in the information: a continuous parameter is switched to
// normalized values for the host, and the other functions here convert accordingly from then on.
bool plugin_params_get_info(CLAPClient& self, std::uint32_t index, clap_param_info* info) {
    const Parameter* parameter = findParam(self, index);
    if (parameter == nullptr)
        return false;
    // Hosts know no curves: declaring [0, 1] makes their faders and automation follow ours.
    if (!parameter->isDiscrete())
        self.values().useNormalized(*parameter);

    *info = {};
    info->id = index;
    info->flags = flagsOf(*parameter);
    copyText(info->name, parameter->name());
    // Needs the switch above to have happened. A continuous parameter then reports 0 and 1
    // unchanged, while a discrete one with plain values from 0 to 3 reports 0 and 3. The default
    // is converted by the same rule, so it lies on the same scale.
    info->min_value = self.values().denormalizeParamValue(*parameter, 0);
    info->max_value = self.values().denormalizeParamValue(*parameter, 1);
    info->default_value = self.values().defaultValueForHost(*parameter);
    return true;
}

// Leaves the output untouched for an unknown identifier.
bool plugin_params_get_value(CLAPClient& self, clap_id id, double* value) {
    const Parameter* parameter = findParam(self, id);
    if (parameter != nullptr)
        *value = self.values().paramValueForHost(*parameter);
    return parameter != nullptr;
}

bool plugin_params_value_to_text(CLAPClient& self, clap_id id, double value, char* out,
                                 std::uint32_t capacity) {
    const Parameter* parameter = findParam(self, id);
    if (parameter == nullptr)
        return false;
    char buffer[nameSize];
    // The host may ask about a value that the parameter does not hold, so the text is made from
    // the argument. For a continuous parameter 0.5 passes through as it is; a discrete one is
    // converted from its plain value.
    const double normalized = self.values().normalizeParamValue(*parameter, value);
    std::string text(parameter->stringFromNormalizedValue(normalized, buffer));
    // A text "-6" with the label "dB" becomes "-6 dB"; without a label no trailing space is left.
    if (!parameter->label().empty())
        text.append(" ").append(parameter->label());
    copyText({out, capacity}, text);
    return true;
}

bool plugin_params_text_to_value(CLAPClient& self, clap_id id, const char* text, double* value) {
    const Parameter* parameter = findParam(self, id);
    if (parameter == nullptr || text == nullptr)
        return false;
    // The parser answers in normalized terms, which are turned into the host's scale before they
    // go out. A text that it cannot read leaves the output untouched.
    const std::optional<double> normalized = parameter->normalizedValueFromString(text);
    if (normalized)
        *value = self.values().denormalizeParamValue(*parameter, *normalized);
    return normalized.has_value();
}

} // namespace

constinit const clap_plugin_params paramsExtension = {
    .count = guarded<plugin_params_count>,
    .get_info = guarded<plugin_params_get_info>,
    .get_value = guarded<plugin_params_get_value>,
    .value_to_text = guarded<plugin_params_value_to_text>,
    .text_to_value = guarded<plugin_params_text_to_value>,
    .flush = guarded<&CLAPClient::flush>,
};

} // namespace vanta::clap
