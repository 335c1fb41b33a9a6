#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vanta {

struct ParsedNumber {
    double value = 0;
    /// Characters consumed, leading white space and sign included.
    std::size_t length = 0;
    /// False for a text that holds no digit, "inf" or "nan" where the number should be; the value is then 0.
    bool found = false;
};

/// Reads the longest decimal or hexadecimal number at the start of `text`, whatever the locale. With
/// `allowFloat` that includes a fraction, an exponent, "inf", "infinity" and "nan"; without it the value is
/// limited to the range of a 32-bit integer.
ParsedNumber stb__clex_parse_number_literal(std::string_view text, bool allowFloat = true);

/// The number that a value typed by a user starts with; what follows, such as a unit, is ignored. Nothing
/// when the text starts with no number, or with "nan", so that a typo never stands for 0.
std::optional<double> typedNumber(std::string_view text, bool allowFloat = true);

} // namespace vanta
