/*
 * Helpers that build files in memory, load them and compare the resulting samples. A test usually
 * joins text(), bigEndian32() and bits() with the + operator, passes the bytes to load(), and
 * reads the image through samplesOf().
 */
#pragma once

#include "tintra/image.h"
#include "vanta/core/file.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tintra {

using ByteVector = std::vector<std::uint8_t>;

inline ByteVector fixture(const std::string& name) {
    const auto bytes = vanta::readFile((TEST_DATA_DIR "/" + name).c_str());
    EXPECT_TRUE(bytes) << name;
    return bytes ? ByteVector(bytes->begin(), bytes->end()) : ByteVector();
}

// ByteVector is only an alias of a standard vector, so argument lookup does not find this
// operator; callers must be inside the namespace.
inline ByteVector operator+(ByteVector a, const ByteVector& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline ByteVector text(std::string_view characters) {
    return {characters.begin(), characters.end()};
}

inline ByteVector bigEndian32(std::uint32_t value) {
    return {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8),
            std::uint8_t(value)};
}

/// Packs a string of 0s and 1s, ignoring anything else; `filler` completes the last byte.
inline ByteVector bits(std::string_view digits, char filler = '1') {
    std::string packed;
    std::ranges::copy_if(digits, std::back_inserter(packed), [](char c) { return c == '0' || c == '1'; });
    packed.resize((packed.size() + 7) / 8 * 8, filler);
    ByteVector bytes;
    for (std::size_t i = 0; i < packed.size(); i += 8)
        bytes.push_back(std::uint8_t(std::stoi(packed.substr(i, 8), nullptr, 2)));
    return bytes;
}

// A refused file does not fail the test, only a return value that disagrees with the state of the
// image does.
inline Image load(const ByteVector& file, LoadFlags flags = 0) {
    Image image;
    const bool isLoaded = image.loadFromMemory(file, flags);
    EXPECT_EQ(isLoaded, image.isValid());
    EXPECT_EQ(isLoaded, image.type() != PixelType::unknown);
    return image;
}

/// All components of an image in reading order; none when it is not valid.
template <class Sample = std::uint8_t>
std::vector<Sample> samplesOf(const Image& image, int layer = 0) {
    std::vector<Sample> samples;
    for (int y = 0; image.isValid() && y < image.height(); ++y)
        for (std::size_t x = 0; x < image.width() * pixelTypeSize(image.type()) / sizeof(Sample); ++x)
            samples.push_back(vanta::loadLE<Sample>(image.scanline(y, layer) + x * sizeof(Sample)));
    return samples;
}

struct Difference {
    int largest = 0;
    double rms = 0;
};

template <class Sample>
Difference difference(const std::vector<Sample>& a, const std::vector<Sample>& b) {
    if (a.size() != b.size() || a.empty())
        return {INT32_MAX, INFINITY};
    Difference result;
    for (std::size_t i = 0; i < a.size(); ++i) {
        result.largest = std::max(result.largest, std::abs(a[i] - b[i]));
        // Holds the mean square until the root is taken after the loop: differences of 3 and 4
        // give 12.5, then about 3.54.
        result.rms += std::pow(a[i] - b[i], 2) / double(a.size());
    }
    result.rms = std::sqrt(result.rms);
    return result;
}

} // namespace tintra
