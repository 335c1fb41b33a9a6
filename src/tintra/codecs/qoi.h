#pragma once

#include "tintra/codecs/loader.h"

namespace tintra {

/// The size that a QOI or QOIX header states: they differ only after it.
struct QoiSize {
    int width;
    int height;

    bool fitsAnImage() const { return width <= maxImageSide && height <= maxImageSide; }
    std::size_t numPixels() const { return std::size_t(width) * std::size_t(height); }
};

/// Nothing when the signature differs, a side is 0, or there are some 400 million pixels or more.
std::optional<QoiSize> readQoiSize(Bytes file, Bytes signature);

/// Reads the file of a QOI or QOIX loader, and refuses contradictory flags or a picture too large for an
/// image before any time is spent on it.
std::optional<EncodedFile> readQoiFile(Image& image, Stream stream, Bytes signature, LoadFlags flags);

/// `wantedChannels` is 3, 4, or 0 for as many as the file has.
std::optional<DecodedImage> qoi_decode(Bytes file, int wantedChannels);

} // namespace tintra
