#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Numbers and code points as text. Nothing here depends on the locale.
namespace wrenvm {

constexpr char32_t maxCodePoint = 0x10FFFF;
constexpr std::string_view decimalDigits = "0123456789";
constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";

using TextParts = std::initializer_list<std::string_view>;

std::string concatenate(TextParts parts);

/// Like "%.14g", with "nan", "infinity" and "-infinity".
std::string formatNumber(double value);

/// The double nearest to a signed decimal or hexadecimal number that fills `text`; infinite if too large.
std::optional<double> parseNumber(std::string_view text);

std::string encodeUtf8(char32_t codePoint);

struct CodePoint {
    int value;        ///< -1 where no valid sequence starts.
    std::size_t size; ///< In bytes; 1 where no valid sequence starts.
};

/// The first code point of a text that is not empty.
CodePoint decodeUtf8(std::string_view text);

/// Two upper-case hexadecimal digits.
std::string hexByte(char byte);

/// Bytes from a script, made fit to quote in a message, which must be valid UTF-8: a byte that starts no
/// valid sequence is written as the escape "\xFF". At most `most` bytes are taken, and never part of a
/// character.
std::string quotableText(std::string_view bytes, std::size_t most = std::string_view::npos);

constexpr bool isContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace wrenvm
