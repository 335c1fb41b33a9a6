#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vanta {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Takes the first character off a non-empty UTF-8 text. A malformed sequence costs one byte and yields
/// `replacementCharacter`.
char32_t popCodePoint(std::string_view& text);

void appendUtf8(std::string& text, char32_t codePoint);

/// Copies UTF-8 into a host's fixed buffer: always terminated (unless the buffer is empty), and cut
/// between characters.
void copyText(std::span<char> buffer, std::string_view text);

/// The same into a buffer of UTF-16.
void copyText(std::span<char16_t> buffer, std::string_view text);

/// Both put `replacementCharacter` for what is malformed.
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

/// ASCII only, whatever the locale.
constexpr char toLowerAscii(char character) {
    return character >= 'A' && character <= 'Z' ? char(character - 'A' + 'a') : character;
}

/// 0 to 15 for a hexadecimal digit of either case, else -1.
constexpr int hexDigitValue(char character) {
    const char lower = toLowerAscii(character);
    if (lower >= '0' && lower <= '9')
        return lower - '0';
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

} // namespace vanta
