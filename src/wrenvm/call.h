#pragma once

#include "wrenvm/runtime.h"

namespace wrenvm {

/// What a native is given: the receiver at 0, then the arguments.
///
/// A checked accessor that finds the wrong thing fails the script, calling the argument `role` in the
/// message, and returns nothing; the native's result is then ignored.
class Call {
public:
    /// A run of positions in a string or a list, forwards or backwards.
    struct Slice {
        std::size_t first, count;
        bool isReversed;

        std::size_t operator[](std::size_t i) const { return isReversed ? first - i : first + i; }
    };

    Call(Runtime& runtime, const Value* values) : runtime(runtime), values_(values) {}

    Value operator[](int position) const { return values_[position]; }

    template <class T>
    T& self() const {
        return values_[0].as<T>();
    }

    std::optional<double> number(int position, std::string_view role) {
        if (values_[position].isNumber())
            return values_[position].number();
        return reject(role, " must be a number.");
    }

    std::optional<double> integer(int position, std::string_view role);
    std::optional<std::string_view> string(int position, std::string_view role);

    /// An index into `size` elements; a negative one counts from the end.
    std::optional<std::size_t> index(int position, std::size_t size, std::string_view role);

    /// What the range in argument 1 selects of `size` elements.
    std::optional<Slice> slice(std::size_t size);

    /// Argument 1 as a number of repetitions of `size` elements.
    std::optional<std::size_t> repetitions(std::size_t size);

    /// Fails if a single call asks for more elements or bytes than can be meant.
    bool checkLength(double length);

    /// The iterator protocol over the positions below `size` for which `isStop` holds: the first one after
    /// argument 1, or false.
    template <class Predicate>
    Value iterate(std::size_t size, Predicate isStop) {
        const auto last = values_[1].isNull() ? -1 : integer(1, "Iterator");
        if (!last || (*last < 0 && !values_[1].isNull()) || *last >= double(size))
            return false;
        for (auto next = std::size_t(*last + 1); next < size; ++next) {
            if (isStop(next))
                return double(next);
        }
        return false;
    }

    Value iterate(std::size_t size) {
        return iterate(size, [](std::size_t) { return true; });
    }

    Value makeString(std::string text) { return runtime.heap.make<String>(std::move(text)); }
    Value makeList(std::vector<Value> elements) { return runtime.heap.make<List>(std::move(elements)); }
    Value fail(std::string_view message) { return runtime.fail({message}); }

    Runtime& runtime;

private:
    std::nullopt_t reject(std::string_view role, std::string_view complaint);
    std::optional<double> checkInteger(double value, std::string_view role);
    std::optional<std::size_t> checkIndex(double value, std::size_t size, std::string_view role);

    const Value* values_;
};

} // namespace wrenvm
