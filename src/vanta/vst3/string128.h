#pragma once

#include "vanta/core/text.h"
#include "vanta/vst3/abi.h"

namespace vanta::vst3 {

inline constexpr std::size_t string128Units = std::extent_v<String128>;

inline void writeString128(char16_t* buffer, std::string_view text) {
    copyText({buffer, string128Units}, text);
}

/// As UTF-8. A host that fills the whole buffer need not terminate it.
inline std::string readString128(const char16_t* buffer) {
    std::size_t length = 0;
    while (length < string128Units && buffer[length] != 0)
        ++length;
    return toUtf8({buffer, length});
}

} // namespace vanta::vst3
