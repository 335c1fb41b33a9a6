#pragma once

#include "pathora/pathora.h"
#include "vanta/canvas/canvas.h"
#include "vanta/client/parameters.h"
#include "vanta/graphics/font.h"
#include "vanta/graphics/owned_image.h"
#include "vanta/gui/element.h"

namespace quorel {

/// Covers the editor with a tile for each pan mode, under the description of the one pointed at. It is open
/// for as long as it has the keyboard focus.
class UIModeMenu : public vanta::UIElement {
public:
    /// All arguments outlive the menu. `atlas` has straight alpha.
    UIModeMenu(vanta::UIContext& context, vanta::IntegerParameter& parameter,
               vanta::ImageRef<const vanta::RGBA> atlas, const vanta::Font& fontTitle,
               const vanta::Font& fontBody);

    // Lengths are fractions of the menu's height, unless they say otherwise.
    vanta::RGBA bgColor{0, 0, 0, 255};
    float tileHeight = 0.1f;
    float margin = 0.1f; ///< Between tiles.
    vanta::RGBA tileBackground{255, 0, 0, 255};
    vanta::RGBA tileBackgroundOver{255, 255, 0, 255};
    vanta::RGBA tileBackgroundCurrent{0, 255, 0, 255};
    vanta::RGBA shadowColorOver{255, 0, 0, 128};
    vanta::RGBA shadowColorCurrent{255, 0, 0, 128};
    float shadowLength = 10; ///< The glow's blur, in pixels at a height of 600.
    float dirtyLength = 10;  ///< How far the glow reaches, likewise.
    float tileBorderRadius = 0;
    float fontSizePx = 16;
    float textY = 0.1f; ///< The baseline of the name and of the description's first line.
    float textXBody = 0.6f;
    float textYBody2 = 0.6f;
    float textXTitle = 0.4f;
    float textDirtyWidth = 100; ///< How far the description may reach.
    vanta::RGBA textColorTitle{};

    vanta::UIElement* cross = nullptr;       ///< Shown only while the menu is open.
    vanta::UIElement* consoleHint = nullptr; ///< Hidden while it is open.

    void setOpened(bool open);
    /// For a click that closes the menu: the second press of its double click finds the menu gone, and must
    /// not reach what the menu covered.
    void closeForClick();

    vanta::box2i getTileRect(int mode) const;
    vanta::box2i getTextRect() const;
    /// The mode whose tile holds the point.
    std::optional<int> itemAtPointAll(int x, int y) const;

    void onMouseExit() override { setHovered(std::nullopt); }
    vanta::Click onMouseClick(int x, int y, vanta::MouseButton button, bool isDoubleClick,
                              vanta::MouseState state) override;
    /// Takes the wheel, which would otherwise reach the controls behind the menu.
    bool onMouseWheel(int, int, int, int, vanta::MouseState) override { return true; }
    void onMouseMove(int x, int y, int dx, int dy, vanta::MouseState state) override;
    void onStopDrag() override;
    void onMouseDrag(int x, int y, int dx, int dy, vanta::MouseState state) override;
    void onFocusExit() override { setOpened(false); }
    bool onKeyDown(vanta::Key key) override;
    void onAnimate(double /*dt*/, double /*time*/) override { followParameter(); }
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;
    void onStopDraw() override;

private:
    void select(int mode);
    void followParameter();
    void setHovered(std::optional<int> mode);
    void setDirtyItem(std::optional<int> mode);

    float ofHeight(float fraction) const { return fraction * float(height()); }
    /// For the lengths that are given at a height of 600.
    float scale() const { return float(height()) / 600; }
    vanta::vec2i tileSize() const;
    vanta::box2i glowRect(int mode) const;

    void lazyResize(vanta::vec2i tileSize);
    template <class Path>
    void addTile(Path& path, int mode) const;
    void drawPlainTiles(vanta::ImageRef<vanta::RGBA> rawMap, const vanta::box2i& rect);
    void drawGlowingTile(vanta::ImageRef<vanta::RGBA> rawMap, const vanta::box2i& rect, int mode);
    void drawText(vanta::ImageRef<vanta::RGBA> rawMap, const vanta::box2i& rect) const;

    vanta::IntegerParameter& parameter_;
    vanta::ImageRef<const vanta::RGBA> atlas_;
    const vanta::Font& fontTitle_;
    const vanta::Font& fontBody_;
    vanta::OwnedImage<vanta::RGBA> resizedAtlas_;
    vanta::Canvas canvas_;
    pathora::Pathora glowCanvas_;

    int current_; ///< The mode as drawn, which follows the parameter on the window's thread.
    std::optional<int> hovered_;
    int clickedItem_ = 0; ///< What the gesture in progress set last.
    bool closeOnRelease_ = false;
};

} // namespace quorel
