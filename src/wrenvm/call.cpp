#include "wrenvm/call.h"

#include <cmath>

namespace wrenvm {

std::optional<double> Call::integer(int position, std::string_view role) {
    const auto value = number(position, role);
    return value ? checkInteger(*value, role) : std::nullopt;
}

std::optional<std::string_view> Call::string(int position, std::string_view role) {
    if (const auto* string = values_[position].tryAs<String>())
        return string->text;
    return reject(role, " must be a string.");
}

std::optional<std::size_t> Call::index(int position, std::size_t size, std::string_view role) {
    const auto value = number(position, role);
    return value ? checkIndex(*value, size, role) : std::nullopt;
}

std::optional<Call::Slice> Call::slice(std::size_t size) {
    const auto* range = values_[1].tryAs<Range>();
    if (!range)
        return reject("Subscript", " must be a number or a range.");
    // "From here to the end" may start at the very end, so that `list[0..-1]` also copies an empty list.
    const auto length = double(size);
    if (range->from == length && range->to == (range->isInclusive ? -1 : length))
        return Slice{0, 0, false};

    const auto first = checkIndex(range->from, size, "Range start");
    if (!first || !checkInteger(range->to, "Range end"))
        return std::nullopt;
    const double distance = (range->to < 0 ? range->to + length : range->to) - double(*first);
    const double count = std::abs(distance) + (range->isInclusive ? 1 : 0);
    if (count > double(distance < 0 ? *first + 1 : size - *first))
        return reject("Range end", " out of bounds.");
    return Slice{*first, std::size_t(count), distance < 0};
}

std::optional<std::size_t> Call::repetitions(std::size_t size) {
    const double count = values_[1].isNumber() ? values_[1].number() : -1;
    if (count < 0 || std::isinf(count) || std::trunc(count) != count)
        return reject("Count", " must be a non-negative integer.");
    if (!checkLength(count * double(size)))
        return std::nullopt;
    return size == 0 ? 0 : std::size_t(count);
}

bool Call::checkLength(double length) {
    constexpr double maxLength = 1 << 27;
    if (length > maxLength)
        fail("Out of memory.");
    return length <= maxLength;
}

std::nullopt_t Call::reject(std::string_view role, std::string_view complaint) {
    runtime.fail({role, complaint});
    return std::nullopt;
}

std::optional<double> Call::checkInteger(double value, std::string_view role) {
    if (std::trunc(value) != value)
        return reject(role, " must be an integer.");
    return value;
}

std::optional<std::size_t> Call::checkIndex(double value, std::size_t size, std::string_view role) {
    if (!checkInteger(value, role))
        return std::nullopt;
    const double index = value < 0 ? value + double(size) : value;
    if (index < 0 || index >= double(size))
        return reject(role, " out of bounds.");
    return std::size_t(index);
}

} // namespace wrenvm
