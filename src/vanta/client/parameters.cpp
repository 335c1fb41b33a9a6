/*
 * Supplies each parameter kind with its curve, the inverse of that curve, and its conversions to
 * and from text. Most continuous kinds are built from two steps, a position within a linear or
 * logarithmic range and an optional bend by an exponent, which the inverse undoes in the opposite
 * order. Gain works on amplitudes instead, as its range has no finite lower end. Number texts are
 * assembled here by hand so that the host's locale cannot change them.
 */
#include "vanta/client/parameters.h"

#include "vanta/core/number_parser.h"
#include "vanta/core/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vanta {
namespace {

constexpr std::string_view yes = "yes";
constexpr std::string_view no = "no";
constexpr std::size_t longestNumberText = 127;
constexpr std::size_t narrowestFloatText = 2;

// The natural logarithm of 10 divided by 20; the next constant is its reciprocal, so the two
// conversions undo each other.
constexpr double nepersPerDecibel = 0.11512925464970228;
constexpr double decibelsPerNeper = 8.685889638065037;

// The view is measured from the buffer after copying, so it covers the text as cut, not as passed
// in. An empty buffer has no room even for a terminator and gets a literal.
std::string_view written(std::span<char> buffer, std::string_view text) {
    copyText(buffer, text);
    return buffer.empty() ? "" : buffer.data();
}

std::optional<double> leadingNumber(std::string_view text, bool allowFloat) {
    if (text.size() > longestNumberText)
        return std::nullopt;
    return typedNumber(text, allowFloat);
}

/// Like "%.*f", but with a point whatever the host's locale, and with no sign on a value that shows as zero.
std::string_view formatFixed(double value, int decimals, std::span<char> buffer) {
    // Infinity prints as letters, which the slicing into digits below cannot handle. It does
    // occur: a gain parameter's minimum is minus infinity.
    if (std::isinf(value))
        return written(buffer, value < 0 ? "-inf" : "inf");

    // The largest double has 309 digits before the point. The 31 further characters hold up to 9
    // decimals, the separator, a sign and the terminator.
    constexpr std::size_t longest = std::numeric_limits<double>::max_exponent10 + 32;
    char localized[longest];
    std::snprintf(localized, sizeof localized, "%.*f", decimals, std::abs(value));
    const std::string_view digits = localized;
    // The leading digits and the last `decimals` characters are kept, and whatever the locale put
    // between them is dropped: "12,50" yields "12" and "50", joined below by a point.
    const std::string_view whole = digits.substr(0, digits.find_first_not_of("0123456789"));
    const std::string_view fraction = digits.substr(digits.size() - std::size_t(decimals));
    // Decided on the printed digits: -0.04 with one decimal prints as "0.0", has no digit above
    // zero and gets no minus sign.
    const bool negative = value < 0 && digits.find_first_of("123456789") != std::string_view::npos;

    char text[longest];
    char* end = text;
    // A lone digit is padded to two characters, so 5 without decimals gives " 5", while -5 is
    // already wide enough.
    if (negative)
        *end++ = '-';
    else if (digits.size() < narrowestFloatText)
        *end++ = ' ';
    end = std::copy(whole.begin(), whole.end(), end);
    if (decimals > 0)
        *end++ = '.';
    end = std::copy(fraction.begin(), fraction.end(), end);
    return written(buffer, {text, std::size_t(end - text)});
}

// A negative base with a fractional exponent would give NaN, so the power is taken of the
// magnitude and the sign put back: -0.5 with exponent 2 gives -0.25.
double signedPower(double x, double exponent) {
    const long double magnitude = std::pow(static_cast<long double>(std::abs(x)), exponent);
    return std::copysign(double(magnitude), x);
}

// From 20 to 20000, 200 lies at log(10) / log(1000), a third of the way. An `x` of 0 gives minus
// infinity, clamped to 0; a negative one gives NaN, which passes the clamp.
double logFraction(double x, double low, double high) {
    return std::clamp(std::log(x / low) / std::log(high / low), 0.0, 1.0);
}

double atLogFraction(double fraction, double low, double high) {
    return low * std::exp(std::log(high / low) * fraction);
}

double amplitudeOf(double decibels) {
    return std::exp(decibels * nepersPerDecibel);
}

} // namespace

std::string_view BoolParameter::toStringN(double plain, std::span<char> buffer) const {
    return written(buffer, plain != 0 ? yes : no);
}

// The match is exact, so "Yes" or "yes " does not convert.
std::optional<double> BoolParameter::plainFromString(std::string_view text) const {
    if (text != yes && text != no)
        return std::nullopt;
    return text == yes ? 1 : 0;
}

double IntegerParameter::toNormalized(double plain) const {
    return fractionOfRange(std::trunc(plain));
}

// Rounds to the nearest whole number, so each end value gets half the travel of an inner one. From
// 0 to 4, 0.3 becomes 1.2 and then 1, while 0.9 becomes 3.6 and then 4.
double IntegerParameter::curve(double normalized) const {
    return double(std::lround(plainAtFraction(normalized)));
}

std::string_view IntegerParameter::toStringN(double plain, std::span<char> buffer) const {
    // The longest possible `int` text; `sizeof` a literal includes the terminator.
    char text[sizeof "-2147483648"];
    std::snprintf(text, sizeof text, "%d", int(plain));
    return written(buffer, text);
}

// The number may lie outside the range. `normalizedValueFromString` clamps it through
// `toNormalized`: "300" on a range up to 127 ends as 1.
std::optional<double> IntegerParameter::plainFromString(std::string_view text) const {
    return leadingNumber(text, false);
}

// Three labels give the range 0 to 2, and a default of 5 becomes 2.
EnumParameter::EnumParameter(int index, std::string_view name, std::span<const std::string_view> labels,
                             int defaultValue)
    : IntegerParameter(index, name, "", 0, int(labels.size()) - 1,
                       std::clamp(defaultValue, 0, int(labels.size()) - 1)) {
    for (const std::string_view label : labels)
        labels_.pushBack(std::string(label));
}

// `valueLabel` does not check its index, so `plain` must be within the range; values from
// `fromNormalized` are.
std::string_view EnumParameter::toStringN(double plain, std::span<char> buffer) const {
    return written(buffer, valueLabel(int(plain)));
}

std::optional<double> EnumParameter::plainFromString(std::string_view text) const {
    // Of equal labels the first one wins, so a later duplicate does not survive a trip through
    // text.
    const auto* found = std::find(labels_.begin(), labels_.end(), text);
    if (found == labels_.end())
        return std::nullopt;
    return double(found - labels_.begin());
}

std::string_view FloatParameter::toStringN(double plain, std::span<char> buffer) const {
    return formatFixed(plain, decimals_, buffer);
}

std::optional<double> FloatParameter::plainFromString(std::string_view text) const {
    return leadingNumber(text, true);
}

double LogFloatParameter::toNormalized(double plain) const {
    return logFraction(plain, minValue(), maxValue());
}

double LogFloatParameter::curve(double normalized) const {
    return atLogFraction(normalized, minValue(), maxValue());
}

double ShapedFloatParameter::bend(double x) const {
    return signedPower(x, shape_);
}

double ShapedFloatParameter::unbend(double x) const {
    return signedPower(x, 1 / shape_);
}

double PowFloatParameter::toNormalized(double plain) const {
    return unbend(fractionOfRange(plain));
}

// From 0 to 100 with shape 2, the middle of the travel gives 0.25 and so 25: the lower half covers
// only the lowest quarter.
double PowFloatParameter::curve(double normalized) const {
    return plainAtFraction(bend(normalized));
}

double BipolarFloatParameter::toNormalized(double plain) const {
    return (unbend(2 * fractionOfRange(plain) - 1) + 1) * 0.5;
}

// Maps the travel to [-1, 1], bends it and maps it back. From -1 to 1 with shape 2, 0.75 becomes
// 0.5, then 0.25, then the fraction 0.625, which is the plain value 0.25.
double BipolarFloatParameter::curve(double normalized) const {
    return plainAtFraction((bend(2 * normalized - 1) + 1) * 0.5);
}

// From 0 to 99 with offset 1 and shape 1, 9 becomes log(10) / log(100), or 0.5.
double LogFloatParameterEx::toNormalized(double plain) const {
    return unbend(logFraction(plain + offset_, minValue() + offset_, maxValue() + offset_));
}

double LogFloatParameterEx::curve(double normalized) const {
    const double shifted = atLogFraction(bend(normalized), minValue() + offset_, maxValue() + offset_);
    // Going through logarithm and exponential can miss an end of the range by a rounding error.
    return std::clamp(shifted - offset_, minValue(), maxValue());
}

GainParameter::GainParameter(int index, std::string_view name, std::string_view label, double max,
                             double defaultValue, int decimals, double shape)
    : ShapedFloatParameter(index, name, label, -std::numeric_limits<double>::infinity(), max, defaultValue,
                           decimals, shape) {}

// `fractionOfRange` is no use with an infinite minimum, so the ratio of amplitudes stands in for
// it. Minus infinity has amplitude 0 and maps to 0.
double GainParameter::toNormalized(double plain) const {
    return std::clamp(unbend(amplitudeOf(plain) / amplitudeOf(maxValue())), 0.0, 1.0);
}

double GainParameter::curve(double normalized) const {
    // At 0 the logarithm gives minus infinity, exactly the minimum. With a maximum of 0 dB and
    // shape 2, 0.5 gives amplitude 0.25, about -12 dB.
    return std::log(amplitudeOf(maxValue()) * bend(normalized)) * decibelsPerNeper;
}

} // namespace vanta
