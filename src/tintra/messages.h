#pragma once

/// Every reason that an `Image` can give for not being valid.
namespace tintra::messages {

constexpr const char* uninitialized = "Uninitialized image";
constexpr const char* noType = "Image has no type";
constexpr const char* unidentifiedFormat = "Unidentified image format";
constexpr const char* noDecoder = "Cannot decode this image format in this build";
constexpr const char* ioFailure = "I/O failure while decoding image";
constexpr const char* allocationFailure = "Allocation failure while decoding image";
constexpr const char* invalidFlags = "Invalid image decoding flags";
constexpr const char* decodingFailed = "Image decoding failed";
constexpr const char* tooLarge = "Can't have an image that exceeds Tintra size limitations";
constexpr const char* invalidComponents = "Invalid number of component for image";
constexpr const char* unsupportedConversion = "Unsupported image pixel type conversion";
constexpr const char* outOfMemory = "Out of memory";
constexpr const char* negativeDimension = "Illegal negative dimension";
constexpr const char* overlappingScanlines = "Scanlines are overlapping";

} // namespace tintra::messages
