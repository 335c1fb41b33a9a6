#pragma once

#include "vanta/graphics/mipmap.h"
#include "vanta/graphics/owned_image.h"
#include "vanta/gui/element.h"
#include "vanta/window/window.h"

namespace vanta {

class ICompositor;

/// Turns the dirty areas of a widget tree into window pixels:
///
///     PBR elements -> maps -> mipmaps -> compositor -> lit picture -> raw elements -> window buffer
///
/// Every stage keeps its picture, so a frame only works where something changed, and it allocates nothing
/// once the lists have grown.
class FramePipeline {
public:
    FramePipeline(UIElement& root, ThreadPool& threadPool, ICompositor& compositor)
        : root_(root), threadPool_(threadPool), compositor_(compositor) {}

    void setUpdateMargin(int margin) { updateMargin_ = margin; }

    /// Centres the UI and returns the window buffer. While the UI keeps its size, it keeps its picture.
    ImageRef<RGBA> resize(vec2i windowSize, vec2i uiSize);
    /// Frees every picture and the compositor's buffers, as the window closes. The next `resize` sizes them
    /// again and has everything redrawn.
    void release();
    /// The part of the window that shows the UI.
    const box2i& uiArea() const { return uiArea_; }

    /// Adds the tree's new dirty marks to the areas of the next frame.
    void recomputeDirtyAreas();
    /// What the next frame changes, in window coordinates.
    box2i getDirtyRectangle() const;
    void doDraw(WindowPixelFormat format);

    /// What the pictures of an open window take, in bytes.
    struct HeapUse {
        std::size_t layers;  ///< The three maps, with their mipmaps.
        std::size_t buffers; ///< The lit picture, the same with the raw layer, and the window's buffer.
    };
    HeapUse heapUse() const;

    /// A copy of the whole UI as last drawn.
    OwnedImage<RGBA> finalRender(WindowPixelFormat format) const;
    ImageRef<const RGBA> diffuseMap() const { return diffuseMap_.level(0); }
    ImageRef<const L16> depthMap() const { return depthMap_.level(0); }
    ImageRef<const RGBA> materialMap() const { return materialMap_.level(0); }

private:
    void resizeLayers(vec2i uiSize);
    void recomputePurelyDerivedRectangles();
    void makeDisjoint(Vec<box2i>& rects);

    void recomputeDrawLists();
    void keepDirtyInZOrder(Vec<UIElement*>& elements, DirtyRects areas);
    void drawInBatches(std::span<UIElement* const> elements, UIElementFlags drawAlone,
                       FunctionRef<void(UIElement&)> draw);
    void redrawElementsPBR();
    void regenerateMipmaps();
    void compositeGUI();
    void redrawElementsRaw();
    void resizeContent(WindowPixelFormat format);

    UIElement& root_;
    ThreadPool& threadPool_;
    ICompositor& compositor_;
    int updateMargin_ = 20;
    box2i uiArea_{};
    bool windowResized_ = false;

    Mipmap<RGBA> diffuseMap_;  ///< Base colour, with the emissive amount in alpha.
    Mipmap<L16> depthMap_;     ///< Height towards the viewer.
    Mipmap<RGBA> materialMap_; ///< Roughness, metalness, specular amount.
    OwnedImage<RGBA> compositedBuffer_;
    OwnedImage<RGBA> renderedBuffer_; ///< The lit picture with the raw layer on it.
    OwnedImage<RGBA> windowBuffer_;

    // The areas of the next frame, in UI coordinates; each list is disjoint.
    Vec<box2i> rectsRaw_;
    Vec<box2i> rectsPBR_;
    Vec<box2i> rectsToComposite_; ///< `rectsPBR_` and the margin around it.
    Vec<box2i> rectsToRedraw_;    ///< `rectsToComposite_` and `rectsRaw_`.
    Vec<box2i> tempRects_;

    Vec<UIElement*> drawListRaw_;
    Vec<UIElement*> drawListPBR_;
    Vec<UIElement*> sortScratch_;
};

} // namespace vanta
