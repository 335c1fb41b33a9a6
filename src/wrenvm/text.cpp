/*
 * Converts numbers and code points to and from text for the rest of the VM, and prepares script
 * bytes for messages. The number functions use the C library, whose decimal point follows the
 * locale, so `formatNumber` replaces the point afterwards and `parseNumber` never passes one in.
 * UTF-8 work is delegated to the `vanta` helpers, and `decodeUtf8` adds a distinct result for
 * invalid bytes that `quotableText` turns into escapes.
 */
#include "wrenvm/text.h"

#include "vanta/core/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace wrenvm {
namespace {

/// Removes and returns up to `most` leading characters that are among `set`.
std::string_view take(std::string_view& text, std::string_view set,
                      std::size_t most = std::string_view::npos) {
    // If every character is in the set, the search gives `npos`, and `substr` cuts that to the
    // length of the text.
    const std::string_view taken = text.substr(0, std::min(text.find_first_not_of(set), most));
    text.remove_prefix(taken.size());
    return taken;
}

std::optional<double> parseMagnitude(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // A bare "0x" has no digits and is refused here. Checking each digit also keeps out the
        // fractions and exponents that `strtod` would accept in hexadecimal.
        if (text.size() == 2 || text.find_first_not_of(hexDigits, 2) != std::string_view::npos)
            return std::nullopt;
        return std::strtod(std::string(text).c_str(), nullptr);
    }
    const std::string_view whole = take(text, decimalDigits);
    const std::string_view fraction = take(text, ".", 1).empty() ? "" : take(text, decimalDigits);
    std::int64_t exponent = 0;
    if (!take(text, "eE", 1).empty()) {
        const int sign = take(text, "+-", 1) == "-" ? -1 : 1;
        const std::string_view digits = take(text, decimalDigits);
        if (digits.empty())
            return std::nullopt;
        // The cap keeps a long exponent from overflowing, and is still far beyond the range of a
        // double unless the number has billions of digits.
        for (const char digit : digits)
            exponent = std::min<std::int64_t>(exponent * 10 + (digit - '0'), INT32_MAX);
        exponent *= sign;
    }
    // Leftover text, as in "1.5x", is refused, and so is a lone ".". Both "12." and ".5" pass,
    // since one side of the point is enough.
    if (!text.empty() || (whole.empty() && fraction.empty()))
        return std::nullopt;
    // Without a decimal point, `strtod` reads the same in every locale.
    const std::string scale = std::to_string(exponent - std::int64_t(fraction.size()));
    // "12.5e3" has one fraction digit, so its exponent 3 becomes 2 and `strtod` reads "125e2",
    // which is 12500.
    return std::strtod(concatenate({whole, fraction, "e", scale}).c_str(), nullptr);
}

} // namespace

std::string concatenate(TextParts parts) {
    std::string text;
    for (const std::string_view part : parts)
        text += part;
    return text;
}

std::string formatNumber(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "infinity" : "-infinity";
    std::array<char, 48> buffer{};
    // Fourteen digits hide rounding noise, so 0.1 + 0.2 gives "0.3". In exchange, parsing the text
    // may not give back the identical double.
    std::snprintf(buffer.data(), buffer.size(), "%.14g", value);
    std::string text = buffer.data();
    // Anything else is the locale's decimal point, which may be several bytes long.
    const std::size_t point = text.find_first_not_of("0123456789+-e");
    // `%g` drops a trailing point, so a digit follows any that is left: "1,5" has its point at 1
    // and the next digit at 2, and one byte is replaced.
    if (point != std::string::npos)
        text.replace(point, text.find_first_of(decimalDigits, point) - point, 1, '.');
    return text;
}

std::optional<double> parseNumber(std::string_view text) {
    // One sign at most is taken. In "--5" the second one reaches `parseMagnitude`, which refuses
    // it.
    const bool isNegative = take(text, "+-", 1) == "-";
    const auto magnitude = parseMagnitude(text);
    return magnitude && isNegative ? -*magnitude : magnitude;
}

std::string encodeUtf8(char32_t codePoint) {
    std::string bytes;
    vanta::appendUtf8(bytes, codePoint);
    return bytes;
}

CodePoint decodeUtf8(std::string_view text) {
    std::string_view rest = text;
    const char32_t value = vanta::popCodePoint(rest);
    const std::size_t size = text.size() - rest.size();
    // A genuine replacement character takes three bytes in UTF-8, so a size of 1 marks an invalid
    // byte.
    return {size == 1 && value == vanta::replacementCharacter ? -1 : int(value), size};
}

std::string hexByte(char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    // `char` may be signed, and a negative value would give an index outside `digits`.
    const auto value = std::uint8_t(byte);
    return {digits[value >> 4], digits[value & 15]};
}

std::string quotableText(std::string_view bytes, std::size_t most) {
    std::string text;
    for (std::size_t taken = 0; taken < bytes.size();) {
        const CodePoint next = decodeUtf8(bytes.substr(taken));
        // `taken` never exceeds `most`, so the subtraction cannot wrap. The limit counts bytes
        // read, not written: an escape adds four characters for one byte.
        if (next.size > most - taken)
            break;
        if (next.value < 0)
            text += concatenate({"\\x", hexByte(bytes[taken])});
        else
            text += bytes.substr(taken, next.size);
        taken += next.size;
    }
    return text;
}

} // namespace wrenvm
