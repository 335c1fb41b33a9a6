// Num and Range.

#include "wrenvm/core_library.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace wrenvm {
namespace {

using Limits = std::numeric_limits<double>;

// Implements arithmetic, comparison, bitwise operators and mathematical functions for numbers,
// along with ranges and their iteration. Most methods with one argument go through combine(),
// which checks that argument and then applies an operation to plain doubles. The bitwise operators
// add a step that maps both operands to 32 bits and the result back to a double. Ranges are
// created by two operators in the number table and walked by iterateRange(), which keeps no state
// between calls. The tables at the end bind all of this to the signatures that scripts use.
constexpr double maxSafeInteger = 9007199254740991;

// Reads the receiver without a check, as the number table is registered for Kind::number.
double self(const Call& call) {
    return call[0].number();
}

/// The bitwise operators work on 32 bits without a sign; other numbers wrap around.
std::uint32_t bitsOf(double value) {
    constexpr double modulus = 4294967296;
    // Within this bound the value fits std::int64_t, and narrowing to 32 bits keeps it modulo
    // 2^32: -1 becomes 4294967295, and -1.5 is first cut to -1. Larger values go through fmod()
    // first, because converting a double that the integer type cannot hold is undefined. Infinity
    // and NaN give 0.
    if (std::abs(value) <= maxSafeInteger)
        return std::uint32_t(std::int64_t(value));
    return std::isfinite(value) ? std::uint32_t(std::int64_t(std::fmod(value, modulus))) : 0;
}

template <class Operation>
Value combine(Call& call, std::string_view role, Operation operation) {
    // `role` names the argument if it is not a number; the operation then does not run. The result
    // passes through Value's constructor, so an operation may return a double, a bool or a Value,
    // which lets comparisons share this path with arithmetic.
    const auto other = call.number(1, role);
    return other ? Value(operation(self(call), *other)) : Value();
}

template <class Operation>
Value arithmetic(Call& call) {
    return combine(call, "Right operand", Operation());
}

template <class Operation>
Value bitwise(Call& call) {
    // Both operands become unsigned, so the result is never negative: 255 & -1 gives 255, and -1 |
    // 0 gives 4294967295 rather than -1.
    return combine(call, "Right operand",
                   [](double a, double b) { return double(Operation()(bitsOf(a), bitsOf(b))); });
}

struct Remainder {
    // fmod() takes the sign of the left operand: -5 % 3 is -2, not 1.
    double operator()(double a, double b) const { return std::fmod(a, b); }
};

struct ShiftLeft {
    // Shifting a 32-bit value by 32 or more is undefined in C++, so only the count modulo 32 is
    // used: 1 << 33 gives 2. The count has passed through bitsOf() as well, so -1 shifts by 31.
    std::uint32_t operator()(std::uint32_t bits, std::uint32_t count) const { return bits << (count % 32); }
};

struct ShiftRight {
    // The bits have no sign, so zeros move in from the left: -1 >> 28 gives 15.
    std::uint32_t operator()(std::uint32_t bits, std::uint32_t count) const { return bits >> (count % 32); }
};

template <bool isInclusive>
Value makeRange(Call& call) {
    // The ends are stored as given. They need not be integers, and `from` may lie above `to`,
    // which makes a range that counts down.
    return combine(call, "Right hand side of range", [&](double from, double to) -> Value {
        return call.runtime.heap.make<Range>(from, to, isInclusive);
    });
}

Value minimum(Call& call) {
    // A comparison with NaN is false, so the argument is returned whenever either side is NaN. A
    // NaN receiver thus yields the argument, while a NaN argument yields NaN. maximum() behaves
    // the same way.
    return combine(call, "Other value", [](double a, double b) { return a <= b ? a : b; });
}

Value maximum(Call& call) {
    return combine(call, "Other value", [](double a, double b) { return a > b ? a : b; });
}

Value power(Call& call) {
    return combine(call, "Power value",
                   [](double base, double exponent) { return std::pow(base, exponent); });
}

Value angle(Call& call) {
    // The receiver is y and the argument x, so the signs of both choose the quadrant: 1.atan(-1)
    // is three quarters of pi.
    return combine(call, "x value", [](double y, double x) { return std::atan2(y, x); });
}

Value clamp(Call& call) {
    // Both bounds are read before either is tested, so the second is checked even when the first
    // is no number. A NaN receiver fails both comparisons and comes back unchanged.
    const auto low = call.number(1, "Min value");
    const auto high = call.number(2, "Max value");
    if (!low || !high)
        return {};
    return self(call) < *low ? *low : std::min(self(call), *high);
}

Value fraction(Call& call) {
    double whole = 0;
    // Both parts keep the sign of the number: -2.75 splits into -2 and -0.75, and only the latter
    // is returned.
    return std::modf(self(call), &whole);
}

Value fromString(Call& call) {
    constexpr std::string_view whitespace = " \t\n\v\f\r";
    std::string_view text = call.string(1, "Argument").value_or("");
    // Text of nothing but whitespace gives npos here, which min() turns into the full length. In
    // the next line npos + 1 wraps to 0, so an empty remainder stays empty. Text such as "  12 "
    // is cut to "12".
    text.remove_prefix(std::min(text.find_first_not_of(whitespace), text.size()));
    text = text.substr(0, text.find_last_not_of(whitespace) + 1);
    // Accepts the exact spellings that formatNumber() produces, so these values survive a trip
    // through toString.
    for (const double special : {Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
        if (text == formatNumber(special))
            return special;
    }
    const auto value = parseNumber(text);
    if (!value)
        return {};
    // Infinity by name was handled above, so an infinite result here means that the digits exceed
    // what a double holds. Text that is no number gives a default Value without a failure.
    return std::isinf(*value) ? call.fail("Number literal is too large.") : *value;
}

/// The iterator of a range is the number itself.
Value iterateRange(Call& call) {
    const auto& range = call.self<Range>();
    // The direction follows from the ends on each call. Equal ends give -1, which does no harm, as
    // the first value then meets the test for equality below.
    const double step = range.from < range.to ? 1 : -1;
    const double next = call[1].isNull() ? range.from : call.number(1, "Iterator").value_or(0) + step;
    // Multiplying by the step lets one comparison serve both directions: in 5..2, after 4 comes 3,
    // and (2 - 3) * -1 is above 0, so 3 is inside. 1...3 stops on reaching 3, and 1..2.5 yields 1
    // and 2, since 3 lies beyond the end. The end is signalled by false, which differs from the
    // number 0.
    const bool isInside = next == range.to ? range.isInclusive : (range.to - next) * step > 0;
    return isInside ? Value(next) : Value(false);
}

Value rangeToString(Call& call) {
    const auto& range = call.self<Range>();
    return call.makeString(formatNumber(range.from) + (range.isInclusive ? ".." : "...") +
                           formatNumber(range.to));
}

// The number of arguments separates "-(_)", subtraction, from "-", negation. Unlike the ordering
// operators, == and != take any argument: a value that is no number is simply unequal.
constexpr NativeMethod numMethods[] = {
    {"+(_)", arithmetic<std::plus<>>},
    {"-(_)", arithmetic<std::minus<>>},
    {"*(_)", arithmetic<std::multiplies<>>},
    {"/(_)", arithmetic<std::divides<>>},
    {"%(_)", arithmetic<Remainder>},
    {"<(_)", arithmetic<std::less<>>},
    {">(_)", arithmetic<std::greater<>>},
    {"<=(_)", arithmetic<std::less_equal<>>},
    {">=(_)", arithmetic<std::greater_equal<>>},
    {"==(_)", [](Call& c) -> Value { return c[1].isNumber() && self(c) == c[1].number(); }},
    {"!=(_)", [](Call& c) -> Value { return !c[1].isNumber() || self(c) != c[1].number(); }},
    {"&(_)", bitwise<std::bit_and<>>},
    {"|(_)", bitwise<std::bit_or<>>},
    {"^(_)", bitwise<std::bit_xor<>>},
    {"<<(_)", bitwise<ShiftLeft>},
    {">>(_)", bitwise<ShiftRight>},
    {"..(_)", makeRange<true>},
    {"...(_)", makeRange<false>},
    {"-", [](Call& c) -> Value { return -self(c); }},
    {"~", [](Call& c) -> Value { return double(~bitsOf(self(c))); }},
    {"abs", [](Call& c) -> Value { return std::abs(self(c)); }},
    {"acos", [](Call& c) -> Value { return std::acos(self(c)); }},
    {"asin", [](Call& c) -> Value { return std::asin(self(c)); }},
    {"atan", [](Call& c) -> Value { return std::atan(self(c)); }},
    {"atan(_)", angle},
    {"cbrt", [](Call& c) -> Value { return std::cbrt(self(c)); }},
    {"ceil", [](Call& c) -> Value { return std::ceil(self(c)); }},
    {"clamp(_,_)", clamp},
    {"cos", [](Call& c) -> Value { return std::cos(self(c)); }},
    {"exp", [](Call& c) -> Value { return std::exp(self(c)); }},
    {"floor", [](Call& c) -> Value { return std::floor(self(c)); }},
    {"fraction", fraction},
    {"isInfinity", [](Call& c) -> Value { return std::isinf(self(c)); }},
    {"isInteger", [](Call& c) -> Value { return std::isfinite(self(c)) && std::trunc(self(c)) == self(c); }},
    {"isNan", [](Call& c) -> Value { return std::isnan(self(c)); }},
    {"log", [](Call& c) -> Value { return std::log(self(c)); }},
    {"log2", [](Call& c) -> Value { return std::log2(self(c)); }},
    {"max(_)", maximum},
    {"min(_)", minimum},
    {"pow(_)", power},
    {"round", [](Call& c) -> Value { return std::round(self(c)); }},
    {"sign", [](Call& c) -> Value { return double(int(self(c) > 0) - int(self(c) < 0)); }},
    {"sin", [](Call& c) -> Value { return std::sin(self(c)); }},
    {"sqrt", [](Call& c) -> Value { return std::sqrt(self(c)); }},
    {"tan", [](Call& c) -> Value { return std::tan(self(c)); }},
    {"toString", [](Call& c) { return c.makeString(formatNumber(self(c))); }},
    {"truncate", [](Call& c) -> Value { return std::trunc(self(c)); }},
};

// "smallest" is the smallest positive normal double, not the most negative value, which is
// "largest" negated.
constexpr NativeMethod numStatics[] = {
    {"fromString(_)", fromString},
    {"infinity", [](Call&) -> Value { return Limits::infinity(); }},
    {"nan", [](Call&) -> Value { return Limits::quiet_NaN(); }},
    {"pi", [](Call&) -> Value { return std::numbers::pi; }},
    {"tau", [](Call&) -> Value { return 2 * std::numbers::pi; }},
    {"largest", [](Call&) -> Value { return Limits::max(); }},
    {"smallest", [](Call&) -> Value { return Limits::min(); }},
    {"maxSafeInteger", [](Call&) -> Value { return maxSafeInteger; }},
    {"minSafeInteger", [](Call&) -> Value { return -maxSafeInteger; }},
};

// "min" and "max" sort the ends, whereas "from" and "to" keep the order in which they were
// written: 5..1 has min 1 and from 5.
constexpr NativeMethod rangeMethods[] = {
    {"from", [](Call& c) -> Value { return c.self<Range>().from; }},
    {"to", [](Call& c) -> Value { return c.self<Range>().to; }},
    {"min", [](Call& c) -> Value { return std::fmin(c.self<Range>().from, c.self<Range>().to); }},
    {"max", [](Call& c) -> Value { return std::fmax(c.self<Range>().from, c.self<Range>().to); }},
    {"isInclusive", [](Call& c) -> Value { return c.self<Range>().isInclusive; }},
    {"iterate(_)", iterateRange},
    {"iteratorValue(_)", [](Call& c) { return c[1]; }},
    {"toString", rangeToString},
};

} // namespace

NativeClass numNatives() {
    return {"Num", Kind::number, numMethods, numStatics};
}

NativeClass rangeNatives() {
    return {"Range", Kind::range, rangeMethods, {}};
}

} // namespace wrenvm
