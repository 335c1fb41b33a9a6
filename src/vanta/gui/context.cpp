/*
 * Forwards questions about sizes, services and ids to the root, and keeps track of which element
 * has the focus, the pointer or the drag. A change stores the new element before it calls the old
 * and the new one, so their handlers already see the new state. Starting a drag goes through the
 * hover setter as well, after ending the previous drag.
 */
#include "vanta/gui/context.h"

#include "vanta/core/profiler.h"
#include "vanta/gui/graphics.h"

#include <utility>

namespace vanta {

UIContext::UIContext(GUIGraphics& root) : root_(root) {}

UIContext::~UIContext() = default;

vec2i UIContext::getDefaultUISizeInPixels() const {
    return root_.sizeConstraints().defaultSize();
}

vec2i UIContext::getUISizeInPixelsUser() const {
    return root_.uiSize();
}

vec2i UIContext::getUISizeInPixelsLogical() const {
    return root_.windowSize();
}

vec2i UIContext::getUINearestValidSize(vec2i size) const {
    return root_.sizeConstraints().getNearestValidSize(size);
}

bool UIContext::isUIResizable() const {
    return root_.sizeConstraints().isResizable();
}

bool UIContext::requestUIResize(int width, int height) {
    return root_.requestUIResize(width, height);
}

void UIContext::requestUIScreenshot() {
    root_.requestUIScreenshot();
}

ThreadPool& UIContext::globalThreadPool() const {
    return root_.threadPool();
}

// Replaces the previous profiler, so pointers obtained from `profiler()` before must not be used
// afterwards.
void UIContext::setProfiler(Owned<IProfiler> profiler) {
    profiler_ = std::move(profiler);
}

UIElement& UIContext::getRootElement() const {
    return root_;
}

UIElement* UIContext::getElementById(std::string_view id) const {
    // The reserved name is compared first, so an element whose own id is "__ROOT__" cannot hide
    // the root.
    return id == "__ROOT__" ? &root_ : root_.getElementById(id);
}

void UIContext::setFocused(UIElement* element) {
    // Setting the same element again calls no handler.
    if (element == focused_)
        return;
    if (UIElement* const previous = std::exchange(focused_, element))
        previous->onFocusExit();
    if (element)
        element->onFocusEnter();
}

void UIContext::setMouseOver(UIElement* element) {
    if (element == mouseOver_)
        return;
    if (UIElement* const previous = std::exchange(mouseOver_, element))
        previous->onMouseExit();
    if (element)
        element->onMouseEnter();
}

void UIContext::beginDragging(UIElement& element) {
    stopDragging();
    setMouseOver(&element);
    // Set before `onBeginDrag`, so that a handler which calls `stopDragging` ends this very drag.
    dragged_ = &element;
    element.onBeginDrag();
}

void UIContext::stopDragging() {
    // Cleared first: `onStopDrag` calls the host, which may close the editor and so come here again.
    if (UIElement* const element = std::exchange(dragged_, nullptr))
        element->onStopDrag();
}

} // namespace vanta
