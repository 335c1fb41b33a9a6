/*
 * Defines equality and hashing so that the two agree, as a map key needs: strings and ranges go by
 * content, other objects by address, the rest by the double they hold.
 */
#include "wrenvm/value.h"

#include "wrenvm/objects.h"

#include <bit>
#include <cmath>

namespace wrenvm {
namespace {

/// Whole numbers differ only in their high bits and addresses in their middle ones.
std::size_t mixed(std::uint64_t bits) {
    constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
    return (bits ^ bits >> 32) * goldenRatio >> 32;
}

std::size_t hashOf(double number) {
    // 0.0 equals -0.0 and NaN has many bit patterns, so raw bits would give equal numbers
    // different hashes.
    return number == 0 || std::isnan(number) ? 0 : mixed(std::bit_cast<std::uint64_t>(number));
}

} // namespace

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_)
        return false;
    if (const auto* string = tryAs<String>())
        return string->text == other.as<String>().text;
    if (const auto* range = tryAs<Range>()) {
        const Range& that = other.as<Range>();
        return range->from == that.from && range->to == that.to && range->isInclusive == that.isInclusive;
    }
    if (object())
        return object_ == other.object_;
    // Null and booleans land here too: their number_ is 0 or 1, and kinds already match.
    return number_ == other.number_ || (std::isnan(number_) && std::isnan(other.number_));
}

std::size_t Value::hash() const {
    if (const auto* string = tryAs<String>())
        return std::hash<std::string>()(string->text);
    // Inclusive and exclusive ranges with the same ends share a hash; equality tells them apart.
    if (const auto* range = tryAs<Range>())
        return hashOf(range->from) * 31 + hashOf(range->to);
    return object() ? mixed(reinterpret_cast<std::uintptr_t>(object_)) : hashOf(number_);
}

} // namespace wrenvm
