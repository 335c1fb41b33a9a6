#pragma once

#include "pathora/path.h"

#include <cstdint>

namespace pathora {

/// A change of coverage that takes effect at a pixel and stays in force to its right.
struct pixel_run {
    std::uint16_t x = 0, y = 0;
    float delta = 0;

    friend bool operator==(pixel_run, pixel_run) = default;
};

/// In reading order; within a pixel the small changes come first, so that their sum loses the least.
int comparePixelRuns(pixel_run a, pixel_run b);

/// A stretch of one row over which the shape's and the clip's coverage, both 0 to 1, stay the same.
struct Span {
    int y, begin, end;
    float coverage, clip;
};

/// Walks two sorted lists of runs as one, calling `visit(Span)` between each run and the next in its row.
template <class Visit>
void forEachSpan(std::span<const pixel_run> shape, std::span<const pixel_run> mask, Visit visit) {
    pixel_run previous;
    float shapeSum = 0, maskSum = 0;
    while (!shape.empty() || !mask.empty()) {
        const bool fromShape = mask.empty() || (!shape.empty() && comparePixelRuns(shape[0], mask[0]) < 0);
        auto& source = fromShape ? shape : mask;
        const pixel_run next = source[0];
        source = source.subspan(1);

        if (next.y != previous.y)
            shapeSum = maskSum = 0;
        else if (next.x != previous.x)
            visit(Span{next.y, previous.x, next.x, std::min(std::abs(shapeSum), 1.0f),
                       std::min(std::abs(maskSum), 1.0f)});
        (fromShape ? shapeSum : maskSum) += next.delta;
        previous = next;
    }
}

/// Turns polygons into the exact area that they cover of each pixel. Keeps its buffers between uses.
class CoverageScanner {
public:
    /// Runs address one pixel beyond the area, in 16 bits.
    static constexpr int largestSide = 65'534;

    /// The sorted runs of the polygons, moved by `offset` and clipped to the area; valid until the next call.
    /// None for an area too large to address, and none for a polygon with a vertex that is not finite.
    std::span<const pixel_run> lines_to_runs(const line_path& lines, xy offset, int width, int height);

private:
    void clipPolygon(xy normal, float place);
    void add_runs(xy from, xy to);
    void sortAndMerge();

    vanta::Vec<xy> polygon_;
    vanta::Vec<pixel_run> runs_;
    vanta::Vec<pixel_run> sortScratch_;
};

} // namespace pathora
