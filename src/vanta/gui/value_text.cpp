#include "vanta/gui/value_text.h"

#include "vanta/core/text.h"

#include <cstring>

namespace vanta {

std::string_view ValueText::computeString(const Parameter& parameter, bool showUnit, bool spaceSep) {
    const auto append = [this](std::string_view text) {
        copyText(std::span(buffer_).subspan(std::strlen(buffer_.data())), text);
    };
    parameter.toDisplayN(buffer_);
    if (showUnit && !parameter.label().empty()) {
        if (spaceSep)
            append(" ");
        append(parameter.label());
    }
    return buffer_.data();
}

} // namespace vanta
