#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// Every reason that an `Image` can give for not being valid.
namespace tintra::messages {

constexpr const char* uninitialized = "Uninitialized image";
constexpr const char* noType = "Image has no type";
constexpr const char* unidentifiedFormat = "Unidentified image format";
constexpr const char* noDecoder = "Cannot decode this image format in this build";
constexpr const char* ioFailure = "I/O failure while decoding image";
constexpr const char* allocationFailure = "Allocation failure while decoding image";
constexpr const char* invalidFlags = "Invalid image decoding flags";
inline constexpr char decodingFailed[] = "Image decoding failed";
constexpr const char* tooLarge = "Can't have an image that exceeds Tintra size limitations";
constexpr const char* invalidComponents = "Invalid number of component for image";
constexpr const char* unsupportedConversion = "Unsupported image pixel type conversion";
constexpr const char* outOfMemory = "Out of memory";
constexpr const char* negativeDimension = "Illegal negative dimension";
constexpr const char* overlappingScanlines = "Scanlines are overlapping";

/// Room for `decodingFailed` and the decoder's own reason.
using DetailedText = std::array<char, 96>;

/// "Image decoding failed: " and `reason`, so that a caller who looks only at the start still knows it.
consteval DetailedText decodingFailedBecause(std::string_view reason) {
    constexpr std::string_view separator = ": ";
    constexpr std::string_view prefix = decodingFailed;
    DetailedText text{};
    // A reason too long for the room does not compile: `at` cannot fail in a constant evaluation.
    text.at(prefix.size() + separator.size() + reason.size()) = '\0';
    std::ranges::copy(reason, std::ranges::copy(separator, std::ranges::copy(prefix, text.begin()).out).out);
    return text;
}

} // namespace tintra::messages
