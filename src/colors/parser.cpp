/*
 * Reads a colour in one pass from left to right, without copying the text. The start of the text
 * selects a form, whose method takes its parts off the front of the unread rest; `parse` then
 * checks that nothing is left. Hex digits and names become packed integers that `unpack` turns
 * into floats, while the function forms build their floats directly from clamped numbers. Failures
 * go through `require` and surface only at the end.
 */
#include "colors/parser.h"

#include "colors/named_colors.h"
#include "vanta/core/number_parser.h"
#include "vanta/core/text.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <span>

namespace colors {
namespace {

constexpr std::string_view malformedNumber;
constexpr std::string_view badHexLength = "Expected 3, 4, 6, or 8 digits in hex literal";
constexpr std::string_view missingOpening = "Expected ( in color string";
constexpr std::string_view missingComma = "Expected , in color string";
constexpr std::string_view missingClosing = "Expected ) in color string";
constexpr std::string_view missingPercent = "Expected % in color string";
constexpr std::string_view unknownName = "Can't recognize color string";
constexpr std::string_view incompleteName = "Unexpected char in named color";
constexpr std::string_view trailingText = "Expected end of input at the end of color string";

/// In characters, not counting plus signs.
constexpr std::size_t longestNumber = 31;

// No unit is the beginning of another, so the order of the rows is free. 0.5turn gives 180 degrees
// and 100grad gives 90.
constexpr struct {
    std::string_view name;
    double degrees;
} angleUnits[] = {{"deg", 1}, {"rad", 180 / std::numbers::pi}, {"turn", 360}, {"grad", 0.9}};

/// NaN, which "0e999" reads as, becomes 0.
float clampToUnit(double value) {
    // The comparison has to come first: `std::min` would hand a NaN through.
    return value > 0 ? float(std::min(value, 1.0)) : 0.0f;
}

// The cast keeps the low byte of each shifted value: 0xFF7F50FF >> 16 is 0xFF7F, of which 0x7F
// stays as green.
RGBAf unpack(std::uint32_t rrggbbaa) {
    const auto byteAt = [&](int shift) { return std::uint8_t(rrggbbaa >> shift); };
    return convertToIntermediate(RGBA8{byteAt(24), byteAt(16), byteAt(8), byteAt(0)});
}

/// After an error it reads on regardless, and only the first error counts; so the forms read as their
/// grammar.
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    ParsedColor parse() {
        skipWhitespace();
        const Color color = parseAnyForm();
        skipWhitespace();
        require(peek() == '\0', trailingText);
        // After an error `color` may hold a half-read value, so it is dropped here.
        if (error_)
            return {.ok = false, .color = {}, .error = *error_};
        return {.ok = true, .color = color, .error = {}};
    }

private:
    // No other name in the table begins with `gray`, `rgb` or `hsl`, so these tests take no
    // keyword away from `parseName`.
    Color parseAnyForm() {
        if (accept("#"))
            return parseHex();
        if (accept("gray"))
            return parseGray();
        if (accept("rgb"))
            return parseRGB();
        if (accept("hsl"))
            return parseHSL();
        return parseName();
    }

    // The digit count is known only at the end, so both readings grow together. For #f80, `value`
    // is 0xF80 and `doubled` 0xFF8800, which becomes 0xFF8800FF.
    RGBAf parseHex() {
        std::uint32_t value = 0;
        std::uint32_t doubled = 0; // For the short forms: every digit twice.
        int count = 0;
        // A ninth digit stays unread and fails the check for trailing text.
        for (; count < 8; ++count) {
            const int digit = vanta::hexDigitValue(peek());
            if (digit < 0)
                break;
            value = value << 4 | std::uint32_t(digit);
            doubled = doubled << 8 | std::uint32_t(digit * 0x11);
            rest_.remove_prefix(1);
        }
        require(count == 3 || count == 4 || count == 6 || count == 8, badHexLength);
        const std::uint32_t channels = count <= 4 ? doubled : value;
        // Three or six digits carry no alpha, so an opaque one is appended.
        return unpack(count % 3 == 0 ? channels << 8 | 0xFF : channels);
    }

    RGBAf parseGray() {
        if (!expectPunct("("))
            return unpack(0x808080FF);
        const float level = parseColorValue();
        const float opacity = expectPunct(",") ? parseOpacity() : 1;
        require(expectPunct(")"), missingClosing);
        return {level, level, level, opacity};
    }

    RGBAf parseRGB() {
        const bool hasAlpha = accept("a");
        require(expectPunct("("), missingOpening);
        const float red = parseColorValue();
        expectPunct(",");
        const float green = parseColorValue();
        expectPunct(",");
        const float blue = parseColorValue();
        return {red, green, blue, parseEnding(hasAlpha)};
    }

    HSLAf parseHSL() {
        const bool hasAlpha = accept("a");
        expectPunct("(");
        const float hue = parseHueInDegrees();
        require(expectPunct(","), missingComma);
        const float saturation = parsePercentage();
        require(expectPunct(","), missingComma);
        const float lightness = parsePercentage();
        return {hue, saturation, lightness, parseEnding(hasAlpha)};
    }

    /// What follows the third argument; returns the opacity.
    float parseEnding(bool hasAlpha) {
        // Without the `a`, a fourth argument stays unread, and `parse` reports it as trailing
        // text.
        float opacity = 1;
        if (hasAlpha) {
            require(expectPunct(","), missingComma);
            opacity = parseOpacity();
        }
        expectPunct(")");
        return opacity;
    }

    // For "red", the letter r leaves red, rosybrown and royalblue, and e leaves red alone.
    RGBAf parseName() {
        std::span<const NamedColor> candidates = namedColors;
        std::size_t length = 0;
        for (char letter = peekLetter(); letter != '\0'; letter = peekLetter()) {
            const auto nextLetter = [&](const NamedColor& c) {
                // A name that has ended yields zero, which sorts before the letters and so keeps
                // the candidates in order for the search.
                return length < c.name.size() ? c.name[length] : '\0';
            };
            candidates = std::ranges::equal_range(candidates, letter, {}, nextLetter);
            if (!require(!candidates.empty(), unknownName))
                return {};
            rest_.remove_prefix(1);
            ++length;
        }
        // The shortest candidate comes first: "blue" also leaves blueviolet, but finds blue in
        // front. "blu" fails here.
        require(candidates.front().name.size() == length, incompleteName);
        return unpack(candidates.front().value);
    }

    // 51 and 20% both give 0.2.
    float parseColorValue() {
        const double number = parseNumber();
        return clampToUnit((accept("%") ? number * 2.55 : number) / 255);
    }

    float parseOpacity() {
        const double number = parseNumber();
        return clampToUnit(accept("%") ? number * 0.01 : number);
    }

    float parsePercentage() {
        const double number = parseNumber();
        require(accept("%"), missingPercent);
        return clampToUnit(number * 0.01);
    }

    // The angle is neither wrapped nor clamped; without a unit it counts as degrees.
    float parseHueInDegrees() {
        const double number = parseNumber();
        for (const auto& unit : angleUnits)
            if (accept(unit.name))
                return float(number * unit.degrees);
        return float(number);
    }

    /// No digits at all read as 0.
    double parseNumber() {
        // The number is what the skipping below takes off the front, cut from this earlier view.
        const std::string_view start = rest_;
        skipSignedDigits();
        if (accept("."))
            require(skipAny(decimalDigits), malformedNumber);
        if (accept("e") || accept("E"))
            skipSignedDigits();
        const std::string_view number = start.substr(0, start.size() - rest_.size());
        require(number.size() - std::size_t(std::ranges::count(number, '+')) <= longestNumber,
                malformedNumber);
        return vanta::stb__clex_parse_number_literal(number).value;
    }

    // Takes one sign at most, and succeeds without digits.
    void skipSignedDigits() {
        if (!accept("+"))
            accept("-");
        skipAny(decimalDigits);
    }

    char peek() const { return rest_.empty() ? '\0' : rest_.front(); }

    /// In lower case; zero when no letter follows.
    char peekLetter() const {
        const char letter = vanta::toLowerAscii(peek());
        return letter >= 'a' && letter <= 'z' ? letter : '\0';
    }

    // Consumes nothing on a mismatch, so callers can try alternatives in turn.
    bool accept(std::string_view token) {
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    /// Skips the whitespace on both sides too.
    bool expectPunct(std::string_view mark) {
        skipWhitespace();
        const bool found = accept(mark);
        skipWhitespace();
        return found;
    }

    bool skipAny(std::string_view characters) {
        // When all characters match, the search returns `npos`, which the minimum turns into the
        // remaining length.
        const std::size_t count = std::min(rest_.find_first_not_of(characters), rest_.size());
        rest_.remove_prefix(count);
        return count > 0;
    }

    void skipWhitespace() { skipAny(" \t\n\r"); }

    bool require(bool condition, std::string_view message) {
        if (!condition && !error_)
            error_ = message;
        return condition;
    }

    static constexpr std::string_view decimalDigits = "0123456789";

    // A suffix of the caller's text, which must therefore outlive the parser.
    std::string_view rest_;
    // The messages are constants, so the view stays valid in the result.
    std::optional<std::string_view> error_;
};

} // namespace

ParsedColor parseCSSColor(std::string_view text) {
    return Parser(text).parse();
}

} // namespace colors
