#pragma once

#include "tools/baker/shape.h"

namespace baker {

/// Red, green and blue, from 0 to 255.
using Color = vanta::vec3f;

/// How a surface answers light; each from 0 to 1.
struct Finish {
    float roughness, metalness, specular;
};

/// One quantity laid over whatever lies below the picture.
template <class Value>
struct Layer {
    Value premultiplied{};
    float alpha = 0;

    void lay(Value value, float opacity) {
        premultiplied = premultiplied * (1 - opacity) + value * opacity;
        alpha += (1 - alpha) * opacity;
    }

    void fade(float opacity) {
        premultiplied = premultiplied * opacity;
        alpha *= opacity;
    }
};

struct Texel {
    Layer<Color> color;
    Layer<float> height; ///< In design units above the lowest level.
    Layer<vanta::vec3f> finish;
    float glow = 0;
};

/// The place being worked on, and how far inside the shape it lies.
struct Spot {
    Point p;
    float inset;
};

using Field = std::function<float(Spot)>;

/// A picture in the making: colour, height and finish over a rectangle of the design. Its pixels need not be
/// square, so a picture that the editor stretches is drawn in the proportions in which it will be seen.
class Sheet {
public:
    /// Starts transparent.
    Sheet(vanta::vec2i pixels, Point min, Point max);
    /// A sheet around the origin.
    Sheet(vanta::vec2i pixels, Point size) : Sheet(pixels, -size / 2, size / 2) {}

    vanta::vec2i pixels() const { return pixels_; }
    const Texel& at(int x, int y) const { return texels_[std::size_t(y) * pixels_.x + x]; }
    /// A shape that covers all of the sheet.
    Shape whole() const { return box(min_, max_).grown(4); }

    void paint(const Shape& shape, Color color, float opacity = 1);
    void paint(const Shape& shape, Color color, const Field& opacity);
    /// Multiplies the colour that is there.
    void tone(const Shape& shape, const Field& factor);
    /// Adds the same whole number of levels to each channel of an opaque colour. The channels of a slow, dark
    /// gradient then step together, where `tone` would leave bands of different hues.
    void lighten(const Shape& shape, const Field& levels);
    void finish(const Shape& shape, Finish finish);
    void glow(const Shape& shape, float amount);

    /// Sets the height.
    void mould(const Shape& shape, const Field& height);
    /// Sets the height to `edge` at the outline and to `middle` from `width` inside it, with a slope between.
    void bevel(const Shape& shape, float edge, float middle, float width);
    /// Adds to the height that is there.
    void raise(const Shape& shape, const Field& amount);

    // The compositor measures slopes and shadows in pixels, so its relief fades as the editor grows. These
    // paint a share of the light that holds at every size.

    /// The soft shadow of a shape that stands above the surface.
    void castShadow(const Shape& shape, float drop, float blur, float opacity);
    /// The shadow that the rim of a recess throws into it.
    void shadeRecess(const Shape& shape, float drop, float blur, float opacity);
    /// Lightens a band inside the outline where it faces up, and darkens it where it faces down. A negative
    /// strength does the reverse, for the wall of a recess.
    void lightEdge(const Shape& shape, float width, float strength);

    /// Makes all that is on the sheet more transparent.
    void fade(const Field& opacity);
    /// Turns the sheet upside down.
    void flip();

private:
    /// Calls `work(texel, spot, coverage)` for each texel that the shape touches.
    template <class Work>
    void cover(const Shape& shape, const Work& work);

    vanta::vec2i pixels_;
    Point min_, max_;
    std::vector<Texel> texels_;
};

} // namespace baker
