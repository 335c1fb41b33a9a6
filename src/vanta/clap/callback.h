#pragma once

#include "vanta/core/fp_guard.h"

#include <functional>
#include <string_view>

namespace vanta::clap {

/// Makes a callback for one of the standard's tables: `guarded<&CLAPClient::activate>`. It runs `function`
/// inside the floating-point guard, on the object that `ownerOf` finds behind the record that the host passes
/// first.
template <auto function, class Result, class Record, class... Arguments>
Result guarded(const Record* record, Arguments... arguments) {
    const FPGuard guard;
    return std::invoke(function, ownerOf(record), arguments...);
}

/// A host's identifier, which a careless host may leave null.
inline std::string_view textOf(const char* text) {
    return text != nullptr ? text : "";
}

} // namespace vanta::clap
