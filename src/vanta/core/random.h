#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace vanta {

/// Differs from call to call and from run to run. Not for secrets.
std::uint32_t nogc_unpredictableSeed();

struct UUID {
    static constexpr std::size_t textLength = 36;

    std::array<std::uint8_t, 16> bytes{};

    /// Lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12; not terminated.
    std::array<char, textLength> text() const;
};

/// A version 4 UUID (RFC 4122). Any thread.
UUID generateRandomUUID();

/// The literal `prefix`, the text of a new UUID and a zero, in characters of the prefix's width: a name that
/// no other instance, and no other copy of the module, has taken in this process.
template <class Char, std::size_t prefixSize>
std::array<Char, prefixSize + UUID::textLength>
generateNullTerminatedRandomUUID(const Char (&prefix)[prefixSize]) {
    std::array<Char, prefixSize + UUID::textLength> name{};
    std::ranges::copy(generateRandomUUID().text(), std::copy_n(prefix, prefixSize - 1, name.begin()));
    return name;
}

} // namespace vanta
