#pragma once

#include "vanta/core/vec.h"
#include "vanta/graphics/owned_image.h"
#include "vanta/math/simd.h"

#include <array>

namespace vanta {

/// Four directions or four colours, one in each lane.
using Vector3x4 = Vector3<Float4>;

inline Vector3x4 inAllLanes(vec3f v) {
    return {v.x, v.y, v.z};
}

inline Vector3x4 unit(const Vector3x4& v) {
    return v * (1 / sqrt(dot(v, v)));
}

/// Red, green and blue of four `RGBA` pixels, from 0 to 255.
inline Vector3x4 colorOf(Int4 pixels) {
    return {toFloat(pixels & 255), toFloat(pixels >> 8 & 255), toFloat(pixels >> 16 & 255)};
}

/// Four neighbouring pixels of a row, as the passes work on them.
struct Quad {
    Int4 diffuse;
    Int4 material;
    Vector3x4 toViewer; ///< Directions have x to the right, y up and z out of the screen.
    Vector3x4 normal;
    Float4 curvature;
    Float4 surroundingDepth;
    Vector3x4 light; ///< What the passes have added so far; 1 is white.

    // Each from 0 to 1.
    Vector3x4 baseColor() const { return colorOf(diffuse) * perByte; }
    Float4 roughness() const { return colorOf(material).x * perByte; }
    Float4 metalness() const { return colorOf(material).y * perByte; }
    Float4 specular() const { return colorOf(material).z * perByte; }

    static constexpr float perByte = 1.0f / 255;
};

/// One worker's copy of the area that it is lighting. Rows are padded to whole pairs of quads and the depth
/// has a margin, so that no pass has an edge to look out for. What is computed for the padding is thrown
/// away.
class Tile {
public:
    /// How far from the area `depthAt` may read: the length of a shadow.
    static constexpr int depthMargin = 10;

    /// Makes room for the largest area; an empty one frees the room.
    void reserve(int maxWidth, int maxHeight);
    /// Copies `area` of the maps, as yet flat and unlit.
    void load(const box2i& area, ImageRef<const RGBA> diffuse, ImageRef<const RGBA> material,
              ImageRef<const L16> depth);

    static int quadsFor(int width) { return (width + 7) / 8 * 2; }

    const box2i& area() const { return area_; }
    int quadsPerRow() const { return quadsFor(area_.width()); }

    // `x` and `y` are pixels from the area's top left.

    Quad* row(int y) { return quads_.data() + y * quadsPerRow(); }
    /// Beyond the UI, its edge repeats.
    const L16* depthAt(int x, int y) const { return depth_.row(y) + x; }
    Float4 quadDepth(int x, int y) const {
        return toFloat(Short8(Int4::loadHalf(depthAt(x, y))).firstFour());
    }

    /// Calls `visit(quad, x, y)`.
    template <class Visit>
    void forEachQuad(Visit visit) {
        const int width = 4 * quadsPerRow();
        const int height = area_.height();
        Quad* quad = quads_.data();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; x += 4)
                visit(*quad++, x, y);
    }

    /// Calls `finish(quad, prepare(quad))`, each over a run of quads in turn. The processor overlaps the
    /// iterations of two short loops, where it would wait on the chain of roots and divisions in one long
    /// loop.
    template <class Prepare, class Finish>
    void forEachQuadInStages(Prepare prepare, Finish finish) {
        std::array<std::invoke_result_t<Prepare, Quad&>, 16> prepared;
        std::span<Quad> rest(row(0), row(area_.height()));
        while (!rest.empty()) {
            const std::size_t count = std::min(rest.size(), prepared.size());
            for (std::size_t i = 0; i < count; ++i)
                prepared[i] = prepare(rest[i]);
            for (std::size_t i = 0; i < count; ++i)
                finish(rest[i], prepared[i]);
            rest = rest.subspan(count);
        }
    }

private:
    void loadDepth(ImageRef<const L16> depth);

    box2i area_;
    Vec<Quad> quads_;
    OwnedImage<L16> depth_;
};

} // namespace vanta
