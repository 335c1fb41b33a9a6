/*
 * Implements the tree of elements: ownership, visibility, dirty marks, input and drawing. Changes
 * set mark bits or add areas to the context's two dirty lists; a pass over the tree turns the
 * remaining bits into areas. Pointer input descends by z-order until an element takes it, while
 * keys go through the tree in the order of insertion. For drawing, the tree is gathered into
 * lists, and each render call crops the maps to the element and hands it the dirty rectangles
 * relative to that crop. Positions are in the coordinates of the whole UI, not of the parent.
 */
#include "vanta/gui/element.h"

#include "vanta/core/fatal.h"
#include "vanta/core/tim_sort.h"

namespace vanta {

void UIElement::adopt(Owned<UIElement> child) {
    child->parent_ = this;
    // Passes on the status of the whole chain above, so a child added to a hidden element becomes
    // hidden at once.
    child->recomputeVisibilityStatus(visibilityStatus_);
    children_.pushBack(std::move(child));
}

void UIElement::destroyChildren() {
    // These are bare pointers to the children, so they go before their owners do.
    zOrderedChildren_.clear();
    children_.clear();
}

// Parents come before their children and siblings in the order they were added; the first match
// ends the search.
UIElement* UIElement::findFirst(FunctionRef<bool(UIElement&)> matches) {
    if (matches(*this))
        return this;
    for (const Owned<UIElement>& child : children_) {
        if (UIElement* const found = child->findFirst(matches))
            return found;
    }
    return nullptr;
}

UIElement* UIElement::getElementById(std::string_view id) {
    return findFirst([id](const UIElement& element) { return element.id_ == id; });
}

void UIElement::setPosition(const box2i& position) {
    if (position == position_)
        return;
    // Marks the old area, which has to show what lies beneath, and below the new one.
    // `markPosition` reads the current position, so this call must precede the assignment.
    markPosition();
    position_ = position;
    origin_ = position.min;
    markPosition();
    reflow();
}

void UIElement::setZOrder(int zOrder) {
    if (zOrder == zOrder_)
        return;
    markPosition();
    zOrder_ = zOrder;
}

void UIElement::setVisible(bool visible) {
    visible_ = visible;
    // An element without a parent counts as having a visible one.
    recomputeVisibilityStatus(!parent_ || parent_->visibilityStatus_);
}

void UIElement::recomputeVisibilityStatus(bool parentVisible) {
    const bool status = parentVisible && visible_;
    // Descendants depend on this element only through its status, so if that stays the same,
    // theirs do too. Showing a child of a hidden parent thus ends here without a mark.
    if (status == visibilityStatus_)
        return;
    visibilityStatus_ = status;
    // Needed for hiding as well, so that the area is redrawn without the element.
    markPosition();
    for (const Owned<UIElement>& child : children_)
        child->recomputeVisibilityStatus(status);
}

// Dirty marks.

void UIElement::setDirtyWhole(UILayer layer) {
    // Only sets bits; the area is added by `collectDirtyMarks`. Many calls between two frames
    // therefore cost one rectangle, at the position valid by then.
    marks_ |= ownMark | markOf(layer);
}

void UIElement::setDirty(const box2i& rect, UILayer layer) {
    marks_ |= ownMark; // Before the area, so that the frame which gets the area finds it.
    markArea(rect.translate(origin_), markOf(layer));
}

void UIElement::collectDirtyMarks() {
    // A hidden element shows nothing, so automation of its parameter costs no frame.
    if (const unsigned marks = takeMarks(rawMark | pbrMark); visibilityStatus_)
        markArea(position_, marks);
    for (const Owned<UIElement>& child : children_)
        child->collectDirtyMarks();
}

unsigned UIElement::markOf(UILayer layer) const {
    switch (layer) {
    case UILayer::guessFromFlags:
        // PBR goes first for an element that draws both, because PBR areas are redrawn raw too.
        // With neither flag the result is 0 and no area is added.
        if (hasFlag(UIElementFlags::drawsPBR))
            return pbrMark;
        return hasFlag(UIElementFlags::drawsRaw) ? rawMark : 0;
    case UILayer::rawOnly: return rawMark;
    case UILayer::allLayers: return pbrMark;
    }
    fatalError("unknown layer");
}

unsigned UIElement::takeMarks(unsigned marks) {
    // The plain read spares unmarked elements the atomic write. `fetch_and` reads and clears in
    // one step, so a mark set by another thread in between is not lost.
    return (marks_ & marks) == 0 ? 0 : marks_.fetch_and(~marks) & marks;
}

void UIElement::markArea(const box2i& area, unsigned marks) {
    if (marks & pbrMark)
        context_.dirtyListPBR.addRect(area);
    else if (marks & rawMark)
        context_.dirtyListRaw.addRect(area);
}

void UIElement::markPosition() {
    // Goes through `setDirty`, so it also sets `ownMark`: a buffered element that moves repaints
    // its buffers.
    setDirty({0, 0, width(), height()});
}

// Input.

bool UIElement::contains(int x, int y) const {
    // Takes local coordinates; the right and bottom edges are outside, so a width of 10 covers 0
    // to 9.
    return x >= 0 && y >= 0 && x < width() && y < height();
}

void UIElement::recomputeZOrderedChildren() {
    zOrderedChildren_.clear();
    // Filled backwards and then sorted stably, highest z-order first, so that among equals the
    // child added last comes first. Children A, B and C with z-orders 0, 1 and 0 give B, C, A.
    for (std::size_t index = children_.size(); index-- > 0;)
        zOrderedChildren_.pushBack(children_[index].get());
    timSort(zOrderedChildren_, sortScratch_,
            [](const UIElement* a, const UIElement* b) { return b->zOrder_ <=> a->zOrder_; });
}

bool UIElement::hitTest(vec2i point, FunctionRef<Hit(UIElement&, vec2i)> offer) {
    if (!visibilityStatus_)
        return false;
    recomputeZOrderedChildren();

    std::size_t next = 0;
    // Children at or above this element's own z-order are asked before it, the lower ones after
    // it. They are asked even if the point lies outside this element, since they may extend beyond
    // it.
    for (; next < zOrderedChildren_.size() && zOrderedChildren_[next]->zOrder_ >= zOrder_; ++next) {
        if (zOrderedChildren_[next]->hitTest(point, offer))
            return true;
    }
    if (const vec2i local = point - position_.min; contains(local.x, local.y)) {
        // `blocked` skips this element's lower children but returns false, so the caller carries
        // on with the siblings and then itself. `passed` goes on to the lower children.
        if (const Hit hit = offer(*this, local); hit != Hit::passed)
            return hit == Hit::taken;
    }
    for (; next < zOrderedChildren_.size(); ++next) {
        if (zOrderedChildren_[next]->hitTest(point, offer))
            return true;
    }
    return false;
}

bool UIElement::mouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) {
    return hitTest({x, y}, [&](UIElement& element, vec2i local) {
        switch (element.onMouseClick(local.x, local.y, button, isDoubleClick, state)) {
        // The cases build on each other: a drag also takes the focus, and both count as taken.
        case Click::startDrag: context_.beginDragging(element); [[fallthrough]];
        case Click::handled: context_.setFocused(&element); [[fallthrough]];
        case Click::handledKeepFocus: return Hit::taken;
        case Click::unhandled: return Hit::blocked;
        }
        fatalError("unknown answer to a click");
    });
}

bool UIElement::mouseWheel(int x, int y, int wheelDeltaX, int wheelDeltaY, MouseState state) {
    return hitTest({x, y}, [&](UIElement& element, vec2i local) {
        // An unused wheel turn is passed on, so it can reach an element beneath, unlike an
        // unhandled click.
        return element.onMouseWheel(local.x, local.y, wheelDeltaX, wheelDeltaY, state) ? Hit::taken
                                                                                       : Hit::passed;
    });
}

bool UIElement::mouseMove(int x, int y, int dx, int dy, MouseState state) {
    // A drag bypasses the hit test, so the element keeps receiving moves when the pointer has left
    // it. Its local coordinates can then be negative or exceed its size.
    if (UIElement* const dragged = context_.dragged()) {
        dragged->onMouseDrag(x - dragged->position_.min.x, y - dragged->position_.min.y, dx, dy, state);
        return false;
    }
    return hitTest({x, y}, [&](UIElement& element, vec2i local) {
        // The element is told of the hover before its first move.
        context_.setMouseOver(&element);
        element.onMouseMove(local.x, local.y, dx, dy, state);
        return Hit::taken;
    });
}

bool UIElement::keyDown(Key key) {
    // The search doubles as delivery: elements are offered the key in turn until one returns true.
    // Focus and visibility play no part.
    return findFirst([key](UIElement& element) { return element.onKeyDown(key); }) != nullptr;
}

bool UIElement::keyUp(Key key) {
    return findFirst([key](UIElement& element) { return element.onKeyUp(key); }) != nullptr;
}

void UIElement::animate(double dt, double time) {
    // The flag governs only the element's own call; its children are visited regardless.
    if (hasFlag(UIElementFlags::animated))
        onAnimate(dt, time);
    for (const Owned<UIElement>& child : children_)
        child->animate(dt, time);
}

Click UIElement::onMouseClick(int, int, MouseButton, bool, MouseState) {
    return Click::unhandled;
}

bool UIElement::onMouseWheel(int, int, int, int, MouseState) {
    return false;
}

void UIElement::onMouseMove(int, int, int, int, MouseState) {}

void UIElement::onMouseDrag(int, int, int, int, MouseState) {}

bool UIElement::onKeyDown(Key) {
    return false;
}

bool UIElement::onKeyUp(Key) {
    return false;
}

void UIElement::onAnimate(double, double) {}

// Drawing.

void UIElement::getDrawLists(Vec<UIElement*>& rawList, Vec<UIElement*>& pbrList) {
    // Everything below a hidden element is hidden too, so the whole branch can be left out.
    if (!visibilityStatus_)
        return;
    if (hasFlag(UIElementFlags::drawsRaw))
        rawList.pushBack(this);
    if (hasFlag(UIElementFlags::drawsPBR))
        pbrList.pushBack(this);
    for (const Owned<UIElement>& child : children_)
        child->getDrawLists(rawList, pbrList);
}

void UIElement::callStopDraw() {
    // `wasDrawn_` is reset only once the element is hidden, so `onStopDraw` comes once after a
    // period of drawing, not at each pass.
    if (!visibilityStatus_ && std::exchange(wasDrawn_, false))
        onStopDraw();
    for (const Owned<UIElement>& child : children_)
        child->callStopDraw();
}

void UIElement::stopDrawing() {
    // Unlike `callStopDraw`, this also stops elements that are still visible.
    if (std::exchange(wasDrawn_, false))
        onStopDraw();
    for (const Owned<UIElement>& child : children_)
        child->stopDrawing();
}

std::optional<box2i> UIElement::beginRender(const box2i& map, DirtyRects areas) {
    const box2i crop = position_.intersection(map);
    localDirtyRects_.clear();
    for (const box2i& area : areas) {
        // Rectangles count from the corner of the crop: for an element from x = 100 to 200, a
        // dirty area from 150 to 250 becomes 50 to 100.
        if (const box2i dirty = area.intersection(crop); !dirty.empty())
            localDirtyRects_.pushBack(dirty.translate(-crop.min));
    }
    // Returns before `wasDrawn_` is set: an element that has nothing to draw needs no
    // `onStopDraw`.
    if (localDirtyRects_.empty())
        return std::nullopt;
    wasDrawn_ = true;
    return crop;
}

void UIElement::renderRaw(ImageRef<RGBA> rawMap, DirtyRects areas) {
    if (const auto crop = beginRender(rawMap.bounds(), areas))
        onDrawRaw(rawMap.cropped(*crop), localDirtyRects_);
}

void UIElement::renderPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                          DirtyRects areas) {
    // The crop is computed from the diffuse map and used for all three, so they must have the same
    // size.
    if (const auto crop = beginRender(diffuseMap.bounds(), areas))
        onDrawPBR(diffuseMap.cropped(*crop), depthMap.cropped(*crop), materialMap.cropped(*crop),
                  localDirtyRects_);
}

void UIElement::onDrawRaw(ImageRef<RGBA>, DirtyRects) {}

void UIElement::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                          DirtyRects dirtyRects) {
    constexpr int squareSize = 8;
    constexpr RGBA darkSquare{100, 100, 100, 0};
    constexpr RGBA lightSquare{150, 150, 150, 0};
    constexpr RGBA plastic{128, 25, 128, 255};
    for (const box2i& rect : dirtyRects) {
        for (int y = rect.min.y; y < rect.max.y; ++y) {
            // Bit 3 of `x ^ y` is set when exactly one coordinate lies in an odd square, which
            // gives a chequerboard: (8, 0) is dark, (0, 0) and (8, 8) are light.
            for (int x = rect.min.x; x < rect.max.x; ++x)
                diffuseMap.at(x, y) = (x ^ y) & squareSize ? darkSquare : lightSquare;
        }
        depthMap.cropped(rect).fill(defaultDepth);
        materialMap.cropped(rect).fill(plastic);
    }
}

} // namespace vanta
