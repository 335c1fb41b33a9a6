#pragma once

#include "vanta/core/memory.h"
#include "vanta/graphics/image_resizer.h"
#include "vanta/gui/box_list.h"
#include "vanta/math/vector.h"

#include <array>
#include <string_view>
#include <utility>

namespace vanta {

class GUIGraphics;
class IProfiler;
class ThreadPool;
class UIElement;

/// What all the elements of one editor share. Sizes are in pixels: x is the width, y the height.
class UIContext {
public:
    static constexpr int numUserPointers = 16;

    explicit UIContext(GUIGraphics& root);
    ~UIContext();

    // Sizes. The UI is drawn at one pixel to the pixel; it is made larger by laying it out anew.

    static constexpr float getUIScale() { return 1; }
    static constexpr float getUserScale() { return 1; }
    vec2i getDefaultUISizeInPixels() const;
    int getDefaultUIWidth() const { return getDefaultUISizeInPixels().x; }
    int getDefaultUIHeight() const { return getDefaultUISizeInPixels().y; }
    /// The UI's size: the largest valid one that fits the window.
    vec2i getUISizeInPixelsUser() const;
    /// The window's size.
    vec2i getUISizeInPixelsLogical() const;
    vec2i getUISizeInPixelsPhysical() const { return getUISizeInPixelsLogical(); }
    vec2i getUINearestValidSize(vec2i size) const;
    bool isUIResizable() const;
    /// Asks the host and the window for a new size. The tree may be laid out anew before this returns.
    bool requestUIResize(int width, int height);

    // Services.

    /// Has the next frame handed to `GUIGraphics::onScreenshot`. Any thread.
    void requestUIScreenshot();
    ImageResizer& globalImageResizer() { return imageResizer_; }
    /// Busy while elements are drawn, unless the element is drawn alone.
    ThreadPool& globalThreadPool() const;
    /// Null unless one was installed.
    IProfiler* profiler() const { return profiler_.get(); }
    void setProfiler(Owned<IProfiler> profiler);
    /// Index 0 is for the editor's script host.
    void setUserPointer(int index, void* pointer) { userPointers_[std::size_t(index)] = pointer; }
    void* getUserPointer(int index) const { return userPointers_[std::size_t(index)]; }

    UIElement& getRootElement() const;
    /// Null for an unknown id; "__ROOT__" is the root, whatever its own id.
    UIElement* getElementById(std::string_view id) const;

    // Focus, drag and hover; null for none. Each setter tells the old element first, then the new one.

    UIElement* focused() const { return focused_; }
    UIElement* dragged() const { return dragged_; }
    UIElement* mouseOver() const { return mouseOver_; }
    void setFocused(UIElement* element);
    void looseFocus() { setFocused(nullptr); }
    void setMouseOver(UIElement* element);
    /// Ends any other drag, and makes `element` the hovered one too.
    void beginDragging(UIElement& element);
    void stopDragging();
    /// After a click that has taken away what was under the pointer: the second press of its double click, if
    /// that is the next press, then reaches nothing.
    void shieldDoubleClick() { doubleClickShield_ = true; }
    /// Asked at every press, which ends the shield.
    bool takeDoubleClickShield() { return std::exchange(doubleClickShield_, false); }

    DirtyRectList dirtyListPBR; ///< Where PBR elements redraw; these areas are also relit and redrawn raw.
    DirtyRectList dirtyListRaw; ///< Where only raw elements redraw.

private:
    GUIGraphics& root_;
    UIElement* focused_ = nullptr;
    UIElement* dragged_ = nullptr;
    UIElement* mouseOver_ = nullptr;
    bool doubleClickShield_ = false;
    ImageResizer imageResizer_;
    std::array<void*, numUserPointers> userPointers_{};
    Owned<IProfiler> profiler_;
};

} // namespace vanta
