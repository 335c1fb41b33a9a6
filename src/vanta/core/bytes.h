#pragma once

#include "vanta/core/vec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace vanta {

static_assert(std::endian::native == std::endian::little);

using Bytes = std::span<const std::uint8_t>;

inline Bytes asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Four characters as one number, the first in the highest byte.
constexpr std::uint32_t fourCC(std::string_view code) {
    std::uint32_t value = 0;
    for (const char character : code)
        value = value << 8 | std::uint8_t(character);
    return value;
}

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

template <Scalar T>
constexpr T byteSwapped(T value) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
}

template <Scalar T>
T loadLE(const std::uint8_t* source) {
    T value;
    std::memcpy(&value, source, sizeof value);
    return value;
}

template <Scalar T>
T loadBE(const std::uint8_t* source) {
    return byteSwapped(loadLE<T>(source));
}

/// The width is always spelled out at the call: `appendLE<std::uint32_t>(out, size)`.
template <Scalar T>
void appendLE(Vec<std::uint8_t>& out, std::type_identity_t<T> value) {
    out.append(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value));
}

template <Scalar T>
void appendBE(Vec<std::uint8_t>& out, std::type_identity_t<T> value) {
    appendLE<T>(out, byteSwapped(value));
}

/// Reads untrusted bytes in order. Past the end it yields zeros and remembers the failure, so a parser
/// can read a whole header and ask once.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : rest_(bytes) {}

    bool failed() const { return failed_; }
    std::size_t remaining() const { return rest_.size(); }
    Bytes rest() const { return rest_; }

    /// The next `count` bytes, or none if there are fewer.
    Bytes take(std::size_t count) {
        if (count > rest_.size()) {
            failed_ = true;
            rest_ = {};
            return {};
        }
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }

    void skip(std::size_t count) { take(count); }

    template <Scalar T>
    T readLE() {
        const Bytes bytes = take(sizeof(T));
        return bytes.empty() ? T{} : loadLE<T>(bytes.data());
    }

    template <Scalar T>
    T readBE() {
        return byteSwapped(readLE<T>());
    }

    std::uint8_t readByte() { return readLE<std::uint8_t>(); }

private:
    Bytes rest_;
    bool failed_ = false;
};

} // namespace vanta
