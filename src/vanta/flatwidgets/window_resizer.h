#pragma once

#include "vanta/canvas/canvas.h"
#include "vanta/gui/element.h"

namespace vanta {

/// The grip in the bottom right corner, by which the user resizes the editor.
class UIWindowResizer : public UIElement {
public:
    explicit UIWindowResizer(UIContext& context);

    RGBA color{255, 255, 255, 96};
    RGBA colorHovered{255, 255, 255, 150};
    RGBA colorDragged{255, 255, 128, 200};
    RGBA colorCannotResize{255, 96, 96, 200};
    float failureDisplayTime = 1.2f; ///< Seconds for which a refused resize shows.

    /// Takes the mouse only in an editor that has more than one size.
    bool contains(int x, int y) const override;
    void onMouseEnter() override { setDirtyWhole(); }
    void onMouseExit() override { setDirtyWhole(); }
    Click onMouseClick(int x, int y, MouseButton button, bool isDoubleClick, MouseState state) override;
    void onBeginDrag() override { setDirtyWhole(); }
    void onStopDrag() override { setDirtyWhole(); }
    void onMouseDrag(int x, int y, int dx, int dy, MouseState state) override;
    void onAnimate(double dt, double time) override;
    void onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) override;

private:
    RGBA currentColor() const;

    Canvas canvas_;
    vec2i draggedSize_{};        ///< The UI's size at the click, plus the pointer's motion since.
    float failureCountdown_ = 0; ///< In seconds.
};

} // namespace vanta
