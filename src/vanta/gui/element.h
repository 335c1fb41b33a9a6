#pragma once

#include "vanta/core/function_ref.h"
#include "vanta/core/memory.h"
#include "vanta/core/pinned.h"
#include "vanta/core/vec.h"
#include "vanta/graphics/image_ref.h"
#include "vanta/gui/context.h"
#include "vanta/math/box.h"
#include "vanta/window/input.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vanta {

/// What an element takes part in; combined with `|`.
enum class UIElementFlags : std::uint32_t {
    none = 0,
    drawsRaw = 1,      ///< Gets `onDrawRaw`.
    drawsPBR = 2,      ///< Gets `onDrawPBR`.
    animated = 4,      ///< Gets `onAnimate`.
    drawAloneRaw = 8,  ///< `onDrawRaw` runs on the frame's own thread, so it may use the thread pool.
    drawAlonePBR = 16, ///< The same for `onDrawPBR`.
};

constexpr UIElementFlags operator|(UIElementFlags a, UIElementFlags b) {
    return UIElementFlags(std::uint32_t(a) | std::uint32_t(b));
}

/// An element's answer to a click.
enum class Click {
    handled,          ///< And the element takes the keyboard focus.
    handledKeepFocus, ///< And the focus stays where it is.
    startDrag,        ///< The element takes the focus and is dragged until a button is released.
    unhandled,
};

/// What a dirty mark has redrawn.
enum class UILayer {
    guessFromFlags, ///< `allLayers` for an element that draws PBR, `rawOnly` for one that only draws raw.
    rawOnly,        ///< The raw layer, over the lit picture as it stands.
    allLayers,      ///< The PBR maps, their lighting and the raw layer.
};

/// The height of the surface that widgets stand on.
constexpr L16 defaultDepth{15000};

/// Disjoint areas to redraw.
using DirtyRects = std::span<const box2i>;

/// A node of the widget tree, which owns its children.
///
/// `setDirty` and `setDirtyWhole` may be called from any thread. All else belongs to the window, which makes
/// one call at a time, except that elements which do not overlap are drawn in parallel.
class UIElement : Pinned {
public:
    UIElement(UIContext& context, UIElementFlags flags) : context_(context), flags_(flags) {}
    virtual ~UIElement() = default;

    UIContext& context() const { return context_; }
    bool hasFlag(UIElementFlags flag) const { return (std::uint32_t(flags_) & std::uint32_t(flag)) != 0; }

    // The tree.

    /// The reference stays valid as long as this element lives.
    template <class Widget>
    Widget& addChild(Owned<Widget> child) {
        Widget& widget = *child;
        adopt(std::move(child));
        return widget;
    }
    /// Creates a child from this element's context and `arguments`.
    template <class Widget, class... Arguments>
    Widget& addChild(Arguments&&... arguments) {
        return addChild(mallocNew<Widget>(context_, std::forward<Arguments>(arguments)...));
    }
    UIElement* parent() const { return parent_; }
    std::span<const Owned<UIElement>> children() const { return children_; }

    std::string_view id() const { return id_; }
    void setId(std::string_view id) { id_ = id; }
    /// The first match in this subtree, depth first, or null.
    UIElement* getElementById(std::string_view id);

    // Place and visibility. Each setter marks what it changes dirty.

    /// In UI coordinates, whoever the parent is.
    const box2i& position() const { return position_; }
    int width() const { return position_.width(); }
    int height() const { return position_.height(); }
    /// Calls `reflow` when the position changes.
    void setPosition(const box2i& position);

    /// Higher elements are drawn later and hit first; among equals, so is the one added later.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// The element's own setting.
    bool visible() const { return visible_; }
    /// Whether it and all its ancestors are visible. A hidden element still gets keys, ticks and its drag.
    bool visibilityStatus() const { return visibilityStatus_; }
    void setVisible(bool visible);

    bool isDragged() const { return context_.dragged() == this; }
    bool isMouseOver() const { return context_.mouseOver() == this; }
    bool isFocused() const { return context_.focused() == this; }

    MouseCursor cursorWhenDragged() const { return cursorWhenDragged_; }
    void setCursorWhenDragged(MouseCursor cursor) { cursorWhenDragged_ = cursor; }
    MouseCursor cursorWhenMouseOver() const { return cursorWhenMouseOver_; }
    void setCursorWhenMouseOver(MouseCursor cursor) { cursorWhenMouseOver_ = cursor; }

    // Dirty marks. Neither allocates nor reaches a derived class, so both are safe on the audio thread, even
    // while that class is being built or destroyed.

    /// One atomic operation: the position is only looked at when the window gathers the marks.
    void setDirtyWhole(UILayer layer = UILayer::guessFromFlags);
    /// `rect` is in element coordinates and is not clipped to the element. Takes the lock of one dirty list.
    void setDirty(const box2i& rect, UILayer layer = UILayer::guessFromFlags);

    // What a widget overrides. Coordinates are relative to the element's top left.

    /// Places the children and rebuilds what depends on the size.
    virtual void reflow() {}
    virtual bool contains(int x, int y) const;

    virtual void onMouseEnter() {}
    virtual void onMouseExit() {}
    virtual Click onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state);
    virtual bool onMouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state);
    virtual void onMouseMove(int x, int y, int dx, int dy, MouseState state);
    /// Every `onBeginDrag` is followed by one `onStopDrag`, also when the editor closes first.
    virtual void onBeginDrag() {}
    virtual void onStopDrag() {}
    virtual void onMouseDrag(int x, int y, int dx, int dy, MouseState state);
    virtual void onFocusEnter() {}
    virtual void onFocusExit() {}
    virtual bool onKeyDown(Key key);
    virtual bool onKeyUp(Key key);

    /// The maps are cropped to the part of the element that is inside the UI. Only the pixels of `dirtyRects`
    /// may be touched: the others already hold the finished picture.
    virtual void onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects);
    /// Draws a grey chequerboard unless overridden.
    virtual void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                           DirtyRects dirtyRects);
    /// The element has drawn and is now hidden, or the window has closed: the time to free its caches. It is
    /// drawn whole before it shows again.
    virtual void onStopDraw() {}

    /// In seconds, since the last tick and since the window opened.
    virtual void onAnimate(double dt, double time);
    /// Ticks the whole subtree.
    virtual void animate(double dt, double time);

    // What the editor root calls, in UI coordinates. The results say whether an element took the event.

    bool mouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state);
    bool mouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state);
    /// Moves the drag if there is one, else the hover; true when an element was found to hover.
    bool mouseMove(int x, int y, int dx, int dy, MouseState state);
    bool keyDown(Key key);
    bool keyUp(Key key);

    /// Turns the subtree's `setDirtyWhole` marks into rectangles of the context's lists.
    void collectDirtyMarks();
    /// Appends the visible elements of the subtree, parents first.
    void getDrawLists(Vec<UIElement*>& rawList, Vec<UIElement*>& pbrList);
    void callStopDraw();
    /// Has every element of the subtree that has drawn free its caches, as when the window closes.
    void stopDrawing();
    void renderRaw(ImageRef<RGBA> rawMap, DirtyRects areas);
    void renderPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects areas);

protected:
    /// Whether the element was marked dirty since the last call. Asked before redrawing a cache, so that a
    /// mark made during the drawing is left for the next frame.
    bool takeOwnDirtyMark() { return takeMarks(ownMark) != 0; }

    void destroyChildren();

private:
    enum class Hit { taken, passed, blocked };
    static constexpr unsigned rawMark = 1;
    static constexpr unsigned pbrMark = 2;
    static constexpr unsigned ownMark = 4;

    void adopt(Owned<UIElement> child);
    void recomputeVisibilityStatus(bool parentVisible);
    void recomputeZOrderedChildren();
    /// The first match in the subtree: parents first, and children as they were added.
    UIElement* findFirst(FunctionRef<bool(UIElement&)> matches);
    /// Offers the point, in their own coordinates, to the visible elements under it, from the top down.
    bool hitTest(vec2i point, FunctionRef<Hit(UIElement&, vec2i)> offer);

    unsigned markOf(UILayer layer) const;
    unsigned takeMarks(unsigned marks);
    void markArea(const box2i& area, unsigned marks);
    void markPosition();
    /// Fills `localDirtyRects_` and returns the part of the map to draw in, if any of it is dirty.
    std::optional<box2i> beginRender(const box2i& map, DirtyRects areas);

    UIContext& context_;
    const UIElementFlags flags_;
    UIElement* parent_ = nullptr;
    std::string id_;
    box2i position_;
    std::atomic<vec2i> origin_; ///< `position_.min`, for `setDirty` on other threads.
    std::atomic<unsigned> marks_{0};
    int zOrder_ = 0;
    bool visible_ = true;
    bool visibilityStatus_ = true;
    bool wasDrawn_ = false;
    MouseCursor cursorWhenDragged_ = MouseCursor::arrow;
    MouseCursor cursorWhenMouseOver_ = MouseCursor::arrow;
    Vec<box2i> localDirtyRects_;
    Vec<UIElement*> zOrderedChildren_;
    Vec<UIElement*> sortScratch_;
    Vec<Owned<UIElement>> children_;
};

} // namespace vanta
