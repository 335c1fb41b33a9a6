#pragma once

#include "glyphterm/picture.h"
#include "glyphterm/renderer.h"
#include "glyphterm/screen.h"

#include <array>
#include <optional>
#include <string_view>

namespace glyphterm {

/// A frame's top-left corner, top edge, top-right corner, left edge, right edge, bottom-left corner, bottom
/// edge and bottom-right corner.
using BoxGlyphs = std::array<char32_t, 8>;

/// A grid of character cells in sixteen colours that renders itself as an old display. Its user may clear it
/// and print everything again for each frame: only the cells that come out different are rendered.
///
/// Whatever falls outside the grid is skipped. One thread at a time.
class GT_Console {
public:
    static constexpr int allLayers = -1;

    /// Sets the size of the grid and clears it.
    void size(int columns, int rows);
    int columns() const { return screen_.size.x; }
    int rows() const { return screen_.size.y; }
    bool contains(int column, int row) const { return screen_.bounds().contains(vanta::vec2i{column, row}); }
    /// A cell that the grid contains.
    GT_Cell& cell(int column, int row) { return screen_.at(column, row); }
    const GT_Cell& cell(int column, int row) const { return screen_.at(column, row); }

    const Palette& palette() const { return screen_.palette; }
    void setPalette(const Palette& palette) { screen_.palette = palette; }

    // The current state, which is the top of a stack.

    const GT_State& state() const { return states_[depth_ - 1]; }
    void setForeground(int index) { top().foreground = std::uint8_t(index); }
    void setBackground(int index) { top().background = std::uint8_t(index); }
    void setStyle(int bits) { top().style = std::uint8_t(bits); }
    void setCursor(int column, int row);
    /// Goes on with a copy of the current state; with the state itself when the stack is full.
    void pushState();
    /// Goes back to the colours and the style from before `pushState`. The cursor stays where it is.
    void popState();

    // Drawing.

    /// Blanks every cell and resets the current state.
    void clear();
    /// Prints UTF-8. Only the right edge breaks a line, and printing past the last row scrolls.
    void print(std::string_view text);
    void newline();
    /// See `CCLInterpreter`.
    void printMarkup(std::string_view text);
    /// Writes one cell in the current colours and style, leaving the cursor alone.
    void put(int column, int row, char32_t glyph);
    /// Draws a frame of at least 2 x 2 cells.
    void box(int column, int row, int width, int height, const BoxGlyphs& glyphs);
    /// Prints the chosen layers of a gzip-compressed REXPaint picture at the cursor, which does not move. The
    /// current colours become those of the last cell that is not transparent.
    void printXP(vanta::Bytes file, int layerMask = allLayers);
    void printImage(const GT_Image& image, int layerMask = allLayers);

    // Rendering.

    void options(const GT_Options& options) { renderer_.setOptions(options); }
    void setOutput(const Output& output) { renderer_.setOutput(output); }
    /// Lets `seconds` pass for the blinking cells.
    void updateBlink(double seconds);
    /// The part of the output that the next `render` will write.
    vanta::box2i getUpdateRect() { return renderer_.getUpdateRect(screen_); }
    void render() { renderer_.render(screen_); }
    /// Until the next render, which draws everything again.
    void releaseBuffers() { renderer_.releaseBuffers(); }
    /// The column and the row shown at a pixel of the output, if any.
    std::optional<vanta::vec2i> cellAt(vanta::vec2i pixel) const { return renderer_.layout().cellAt(pixel); }

private:
    static constexpr std::size_t maxDepth = 32;

    GT_State& top() { return states_[depth_ - 1]; }
    void printLayer(const GT_Image::Layer& layer);

    Screen screen_;
    std::array<GT_State, maxDepth> states_;
    std::size_t depth_ = 1;
    double blinkTimer_ = 0; ///< Seconds into the period.
    PictureCache pictures_;
    Renderer renderer_;
};

} // namespace glyphterm
