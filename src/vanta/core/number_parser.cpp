/*
 * Reads a number by consuming a string view from the front, independent of the C library's locale.
 * The entry function takes white space and sign, then lets the scanner read the magnitude and
 * applies the sign last. The length is what the scanner has consumed, and found tells a real 0
 * from no number. typedNumber adds a stricter filter on top.
 */
#include "vanta/core/number_parser.h"

#include "vanta/core/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vanta {
namespace {

class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : rest_(text) {}

    std::size_t remaining() const { return rest_.size(); }
    bool found() const { return found_; }

    void skipWhiteSpace() {
        // For a text of white space alone the search gives npos, which min turns into the whole
        // length.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n\f\r"), rest_.size()));
    }

    /// True for a minus.
    bool sign() { return !accept("+") && accept("-"); }

    double magnitude(bool allowFloat) {
        if (allowFloat && acceptWord("inf")) {
            accept("inity");
            return std::numeric_limits<double>::infinity();
        }
        if (allowFloat && acceptWord("nan"))
            return std::numeric_limits<double>::quiet_NaN();

        // In base 16 the letter e is a digit, which is why the exponent there starts with p and
        // scales by powers of 2.
        const int base = acceptWord("0x") ? 16 : 10;
        double value = 0;
        for (int digit; (digit = nextDigit(base)) >= 0; found_ = true)
            value = value * base + digit;
        if (!allowFloat)
            return value;
        if (accept("."))
            value += fraction(base);
        return accept(base == 16 ? "p" : "e") ? scaledByExponent(value, base == 16 ? 2 : 10) : value;
    }

private:
    /// Further digits of a fraction cannot change a double, but would overflow its divisor.
    static constexpr double largestDivisor = 1e300;
    /// Any larger exponent gives the same infinity or zero.
    static constexpr int largestExponent = 100'000;

    // Consumes the word only if all of it matches. Just the text is folded to lower case, so the
    // argument must already be.
    bool accept(std::string_view lowerCase) {
        const auto same = [](char wanted, char actual) { return wanted == toLowerAscii(actual); };
        if (!std::ranges::equal(lowerCase, rest_.substr(0, lowerCase.size()), same))
            return false;
        rest_.remove_prefix(lowerCase.size());
        return true;
    }

    bool acceptWord(std::string_view lowerCase) {
        const bool accepted = accept(lowerCase);
        found_ |= accepted;
        return accepted;
    }

    // A character that is no digit of this base stays unread, so the caller can go on from it.
    int nextDigit(int base) {
        const int digit = rest_.empty() ? -1 : hexDigitValue(rest_.front());
        if (digit < 0 || digit >= base)
            return -1;
        rest_.remove_prefix(1);
        return digit;
    }

    // Collects the digits as an integer and divides once: "25" gives 25 / 100. This rounds less
    // often than adding up tenths and hundredths. Digits beyond the limit are still consumed, so
    // that they count in the length.
    double fraction(int base) {
        double numerator = 0;
        double divisor = 1;
        for (int digit; (digit = nextDigit(base)) >= 0; found_ = true) {
            if (divisor < largestDivisor) {
                numerator = numerator * base + digit;
                divisor *= base;
            }
        }
        return numerator / divisor;
    }

    double scaledByExponent(double value, double radix) {
        const bool negative = sign();
        int exponent = 0;
        // The cap is applied at every digit, so the int cannot overflow however long the exponent
        // is.
        for (int digit; (digit = nextDigit(10)) >= 0;)
            exponent = std::min(exponent * 10 + digit, largestExponent);
        double power = 1;
        // Squares the radix for each bit of the exponent: 5 is binary 101, so 10 and 10000 are
        // multiplied to 100000.
        for (; exponent != 0; exponent >>= 1, radix *= radix)
            if (exponent & 1)
                power *= radix;
        // With a huge exponent the power is infinite, and 0 times infinity would be NaN.
        if (value == 0)
            return 0;
        // Dividing by 1000 is more exact than multiplying by 0.001, which no double holds exactly.
        return negative ? value / power : value * power;
    }

    std::string_view rest_;
    bool found_ = false;
};

} // namespace

ParsedNumber stb__clex_parse_number_literal(std::string_view text, bool allowFloat) {
    NumberScanner scanner(text);
    scanner.skipWhiteSpace();
    const bool negative = scanner.sign();
    const double magnitude = scanner.magnitude(allowFloat);
    double value = negative ? -magnitude : magnitude;
    // The digits were summed as a double, so 3000000000 arrives intact and becomes 2147483647.
    if (!allowFloat)
        value = std::clamp<double>(value, INT32_MIN, INT32_MAX);
    return {value, text.size() - scanner.remaining(), scanner.found()};
}

std::optional<double> typedNumber(std::string_view text, bool allowFloat) {
    const ParsedNumber number = stb__clex_parse_number_literal(text, allowFloat);
    // "nan" counts as found, so it needs a test of its own.
    if (!number.found || std::isnan(number.value))
        return std::nullopt;
    return number.value;
}

} // namespace vanta
