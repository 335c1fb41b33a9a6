#pragma once

#include "vanta/core/vec.h"

#include <array>
#include <bit>

namespace vanta {
namespace detail {

template <class T, class Compare>
class TimSort {
public:
    TimSort(std::span<T> items, Vec<T>& scratch, Compare compare)
        : items_(items), scratch_(scratch), compare_(compare) {}

    void sort() {
        if (items_.size() < smallestMerged)
            return tim_sort_binary_inversion_sort_start(items_, 1);
        for (std::size_t start = 0; start < items_.size();) {
            if (depth_ >= 3)
                tim_sort_collapse();
            start += tim_sort_push_next(start);
        }
        while (depth_ > 1)
            tim_sort_merge(depth_ - 2);
    }

private:
    static constexpr std::size_t smallestMerged = 64;

    bool greater(const T& a, const T& b) { return compare_(a, b) > 0; }

    /// Between 32 and 64, chosen so that the number of runs is a power of two or just below one.
    std::size_t minRun() const {
        const std::size_t n = items_.size();
        const auto shift = unsigned(std::bit_width(n)) - 6;
        return (n >> shift) + ((n & ((std::size_t(1) << shift) - 1)) != 0);
    }

    /// The length of the ordered run that starts `rest`. Only a strictly descending one may be reversed.
    std::size_t tim_sort_count_run(std::span<T> rest) {
        if (rest.size() < 2)
            return rest.size();
        const bool descending = greater(rest[0], rest[1]);
        std::size_t length = 2;
        while (length < rest.size() && greater(rest[length - 1], rest[length]) == descending)
            ++length;
        if (descending)
            std::reverse(rest.begin(), rest.begin() + length);
        return length;
    }

    void tim_sort_binary_inversion_sort_start(std::span<T> run, std::size_t sorted) {
        for (; sorted < run.size(); ++sorted) {
            const auto next = run.begin() + sorted;
            if (!greater(next[-1], *next))
                continue;
            T item = std::move(*next);
            const auto place = std::upper_bound(run.begin(), next, item,
                                                [&](const T& a, const T& b) { return greater(b, a); });
            std::move_backward(place, next, next + 1);
            *place = std::move(item);
        }
    }

    std::size_t tim_sort_push_next(std::size_t start) {
        const std::span<T> rest = items_.subspan(start);
        const std::size_t ordered = tim_sort_count_run(rest);
        const std::span<T> run = rest.first(std::max(ordered, std::min(minRun(), rest.size())));
        tim_sort_binary_inversion_sort_start(run, ordered);
        runs_[depth_++] = run;
        return run.size();
    }

    /// Merges until run lengths grow like Fibonacci numbers down the stack, which bounds its depth.
    void tim_sort_collapse() {
        const auto length = [&](std::size_t fromTop) { return runs_[depth_ - 1 - fromTop].size(); };
        while (depth_ > 1) {
            if (length(1) <= length(0))
                tim_sort_merge(depth_ - 2);
            else if ((depth_ > 2 && length(2) <= length(1) + length(0)) ||
                     (depth_ > 3 && length(3) <= length(2) + length(1)))
                tim_sort_merge(depth_ - 3);
            else
                break;
        }
    }

    /// Merges the run at `index` with the one above it, moving only the shorter of them to the scratch.
    void tim_sort_merge(std::size_t index) {
        const std::span<T> left = runs_[index];
        const std::span<T> right = runs_[index + 1];
        if (left.size() < right.size())
            mergeInto(left.begin(), left.size(), right.size(),
                      [&](const T& saved, const T& other) { return greater(saved, other); });
        else
            mergeInto(right.rbegin(), right.size(), left.size(),
                      [&](const T& saved, const T& other) { return greater(other, saved); });
        runs_[index] = {left.data(), left.size() + right.size()};
        std::copy(runs_.begin() + index + 2, runs_.begin() + depth_, runs_.begin() + index + 1);
        --depth_;
    }

    /// From `out` on stand the shorter run and then the other, in the direction of the iterator.
    template <class Iterator, class OtherFirst>
    void mergeInto(Iterator out, std::size_t shorter, std::size_t longer, OtherFirst otherFirst) {
        Iterator other = out + shorter;
        const Iterator end = other + longer;
        scratch_.resize(shorter);
        std::move(out, other, scratch_.begin());
        for (T* saved = scratch_.begin(); saved != scratch_.end(); ++out)
            *out = std::move(other != end && otherFirst(*saved, *other) ? *other++ : *saved++);
    }

    std::span<T> items_;
    Vec<T>& scratch_;
    Compare compare_;
    std::array<std::span<T>, 64> runs_;
    std::size_t depth_ = 0;
};

} // namespace detail

/// A stable sort that is quick on nearly sorted input, and makes no heap call once the caller's `scratch`
/// has grown. `compare(a, b)` is three-way: an `int` or the result of `<=>`.
template <class T, class Compare>
void timSort(std::type_identity_t<std::span<T>> items, Vec<T>& scratch, Compare compare) {
    detail::TimSort<T, Compare>(items, scratch, compare).sort();
}

} // namespace vanta
