/*
 * Holds what the writers share: conversion to a pixel type, PNG output through tintra, and writing
 * bytes to disk. An empty result stands for failure throughout, and `writeFile` refuses it before
 * it opens, and so empties, an existing file.
 */
#include "tintra/formats.h"
#include "tools/encoders/support.h"

#include <cstdio>

namespace encoders {

using namespace tintra;

Image converted(const Image& image, PixelType type) {
    Image copy;
    // The view carries the caller's pitch, so rows with padding are read correctly before the
    // conversion drops the gaps.
    if (image.isValid() &&
        copy.makeView(image.type(), image.data(), image.width(), image.height(), image.pitch()))
        copy.convertTo(type, LAYOUT_STRAIGHT | LAYOUT_GAPLESS);
    return copy;
}

ByteVector encodePNG(const Image& image) {
    if (!image.isValid())
        return {};
    const LoadFlags depth = pixelTraits(image.type()).component == Component::u8 ? 0 : LOAD_TO_16BIT;
    MemoryStream file;
    if (!savePNG(converted(image, applyLoadFlags(image.type(), depth | LOAD_UNPREMULTIPLY)), file.stream()))
        return {};
    return {file.bytes.begin(), file.bytes.end()};
}

bool writeFile(const std::string& path, Bytes bytes) {
    std::FILE* const file = bytes.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes the buffer, so a full disk may show only here. It comes first in the
    // condition so that the file is closed after a short write too.
    return std::fclose(file) == 0 && isWritten;
}

} // namespace encoders
