#pragma once

#include "vanta/core/fatal.h"
#include "vanta/core/memory.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace vanta {

/// Asks a `Vec` for a block aligned to this power of two.
struct Alignment {
    std::size_t bytes;
};

/// A growable array on the C heap. It never gives memory back before it dies, so code that has reached its
/// working size makes no more heap calls. Move-only: `Vec<T>(other.span())` copies. Converts to `std::span`.
template <class T>
class Vec {
public:
    using value_type = T;

    Vec() = default;
    explicit Vec(Alignment alignment) : alignment_(alignment.bytes) {}
    /// `length` value-initialised (for numbers: zero) elements.
    explicit Vec(std::size_t length) {
        reserve(length);
        std::uninitialized_value_construct_n(data_, length);
        length_ = length;
    }
    explicit Vec(std::span<const T> elements) { append(elements); }
    Vec(std::initializer_list<T> elements) { append({elements.begin(), elements.size()}); }
    Vec(Vec&& other) noexcept { swap(other); }
    Vec& operator=(Vec&& other) noexcept {
        Vec(std::move(other)).swap(*this);
        return *this;
    }
    ~Vec() {
        clear();
        alignedFree(static_cast<void*>(data_), blockAlignment());
    }

    std::size_t size() const { return length_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return length_ == 0; }

    T* data() { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + length_; }
    T& front() { return (*this)[0]; }
    T& back() { return (*this)[length_ - 1]; }
    std::span<T> span() { return {data_, length_}; }
    T& operator[](std::size_t index) {
        assert(index < length_);
        return data_[index];
    }

    const T* data() const { return data_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + length_; }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[length_ - 1]; }
    std::span<const T> span() const { return {data_, length_}; }
    const T& operator[](std::size_t index) const {
        assert(index < length_);
        return data_[index];
    }

    /// Takes the element by value, so it may be one of this array's own.
    T& pushBack(T element) {
        growFor(length_ + 1);
        return *std::construct_at(data_ + length_++, std::move(element));
    }

    /// `elements` must not lie in this array.
    void append(std::span<const T> elements) {
        growFor(length_ + elements.size());
        std::uninitialized_copy_n(elements.data(), elements.size(), end());
        length_ += elements.size();
    }

    void insert(std::size_t index, T element) {
        pushBack(std::move(element));
        std::rotate(begin() + index, end() - 1, end());
    }

    void popBack() { truncate(length_ - 1); }

    /// Removes `count` elements from `index` on, keeping the order of the rest.
    void erase(std::size_t index, std::size_t count = 1) {
        if (count > 0)
            truncate(std::size_t(std::move(begin() + index + count, end(), begin() + index) - begin()));
    }

    template <class Predicate>
    void eraseIf(Predicate predicate) {
        truncate(std::size_t(std::remove_if(begin(), end(), predicate) - begin()));
    }

    /// Grows to exactly `length` when it must. New elements of trivial type are NOT initialised.
    void resize(std::size_t length) {
        if (length <= length_)
            return truncate(length);
        reserve(length);
        std::uninitialized_default_construct(end(), data_ + length);
        length_ = length;
    }

    /// Becomes `length` copies of `value`.
    void assign(std::size_t length, T value) {
        clear();
        reserve(length);
        std::uninitialized_fill_n(data_, length, value);
        length_ = length;
    }

    /// Empties the array and keeps its block.
    void clear() { truncate(0); }

    void reserve(std::size_t capacity) {
        if (capacity > capacity_)
            reallocate(capacity);
    }

    /// Hands the block to the caller, who frees it with `std::free`, and leaves the array empty.
    [[nodiscard]] std::span<T> release()
        requires std::is_trivially_copyable_v<T>
    {
        require(blockAlignment() == 1, "an aligned block cannot be released");
        capacity_ = 0;
        return {std::exchange(data_, nullptr), std::exchange(length_, 0)};
    }

    void swap(Vec& other) noexcept {
        std::swap(length_, other.length_);
        std::swap(data_, other.data_);
        std::swap(capacity_, other.capacity_);
        std::swap(alignment_, other.alignment_);
    }

    friend bool operator==(const Vec& a, const Vec& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    static constexpr std::size_t smallBlockBytes = 4096;

    std::size_t blockAlignment() const {
        return alignof(T) > heapAlignment ? std::max(alignment_, alignof(T)) : alignment_;
    }

    void truncate(std::size_t length) {
        assert(length <= length_);
        std::destroy(data_ + length, end());
        length_ = length;
    }

    void growFor(std::size_t n) {
        if (n > capacity_) [[unlikely]]
            reallocate(n * sizeof(T) <= smallBlockBytes ? 3 * n : n + n / 2 + n / 8);
    }

    void reallocate(std::size_t capacity) {
        require(capacity <= PTRDIFF_MAX / sizeof(T), "out of memory");
        const std::size_t bytes = capacity * sizeof(T);
        if constexpr (std::is_trivially_copyable_v<T>) {
            data_ = static_cast<T*>(alignedReallocImpl(static_cast<void*>(data_), bytes, blockAlignment()));
        } else {
            T* moved = static_cast<T*>(alignedReallocImpl(nullptr, bytes, blockAlignment()));
            std::uninitialized_move(begin(), end(), moved);
            std::destroy(begin(), end());
            alignedFree(std::exchange(data_, moved), blockAlignment());
        }
        capacity_ = capacity;
    }

    std::size_t length_ = 0;
    T* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t alignment_ = 1;
};

} // namespace vanta
