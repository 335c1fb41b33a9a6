#pragma once

#include "tintra/codecs/sqz.h"
#include "tintra/image.h"

#include <string>
#include <vector>

/// Writers for the formats that the editor's art is stored in. They go in no module.
/// Each takes any valid image (a view will do) and yields no bytes when the format cannot hold it.
namespace encoders {

using ByteVector = std::vector<std::uint8_t>;

struct QoixOptions {
    bool lz4 = true;
    /// 10-bit streams only: 2 predicts by median edge, 1 by average.
    int version = 2;
};

/// 8-bit types are stored exactly; 16-bit and float types are rounded to 10 bits. Channels and the kind of
/// alpha are kept: an rgbap16 image gives 10-bit premultiplied RGBA, an l16 image 10-bit grey. The format has
/// no 8-bit premultiplied grey.
ByteVector encodeQOIX(const tintra::Image& image, QoixOptions options = {});

using tintra::SqzColorMode;
using tintra::SqzScan;

struct SqzOptions {
    /// The stream is cut after this many bytes; any prefix of it decodes to the whole picture.
    std::size_t byteBudget = SIZE_MAX;
    SqzColorMode colorMode = SqzColorMode::oklab;
    /// Lowered to what the picture's size allows.
    int levels = 7;
    SqzScan scan = SqzScan::snake;
    /// Spends the budget on brightness before colour.
    bool subsampling = true;
};

/// Lossy and without alpha; 8 to 65,535 pixels a side.
ByteVector encodeSQZ(const tintra::Image& image, SqzOptions options = {});

/// 8 bits for 8-bit types, otherwise 16; alpha is made straight.
ByteVector encodePNG(const tintra::Image& image);

/// False when there are no bytes or they could not all be written.
bool writeFile(const std::string& path, tintra::Bytes bytes);

} // namespace encoders
