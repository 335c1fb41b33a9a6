#pragma once

#include "glyphterm/palette.h"
#include "vanta/core/bytes.h"
#include "vanta/core/vec.h"

#include <cstdint>

namespace glyphterm {

/// A console picture whose colours are palette indexes. It has no layers if it could not be decoded.
struct GT_Image {
    /// The glyph of a cell that is not printed, and the background that marks such a cell in a file.
    static constexpr char32_t transparent = 0xFFFF;
    static constexpr Color transparentKey = {255, 0, 255, 255};

    struct Cell {
        char32_t glyph = transparent;
        std::uint8_t color = 0; ///< As in `GT_Cell`.
    };

    /// Each layer keeps its own size, so a picture takes no more memory than its data accounts for.
    struct Layer {
        int width = 0;
        int height = 0;
        vanta::Vec<Cell> cells; ///< Row by row.
    };

    vanta::Vec<Layer> layers;
};

/// Decodes REXPaint pictures: one gzip member holding one to nine layers of code page 437 cells.
class XPInterpreter {
public:
    /// Each colour becomes the nearest one of `palette`. The file is not trusted: a damaged one gives no
    /// layers.
    GT_Image interpret(vanta::Bytes file, const Palette& palette);

private:
    bool inflate(vanta::Bytes file);

    vanta::Vec<std::uint8_t> content_;
};

/// Keeps every picture once decoded, so that printing it again costs a hash and a copy.
class PictureCache {
public:
    /// Valid until the next call.
    const GT_Image& getOrCreateImage(vanta::Bytes file, const Palette& palette);

private:
    struct Entry {
        std::uint32_t key; ///< Of the file's bytes and the palette's.
        GT_Image image;
    };

    XPInterpreter interpreter_;
    vanta::Vec<Entry> entries_;
};

} // namespace glyphterm
