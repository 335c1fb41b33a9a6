#pragma once

#include "vanta/graphics/owned_image.h"
#include "vanta/gui/element.h"

namespace vanta {

/// A raw element that paints into buffers of its own only after it was marked dirty or resized. A frame that
/// another element causes just blends them in again.
class UIBufferedElementRaw : public UIElement {
public:
    using UIElement::UIElement;

    void onDrawRaw(ImageRef<RGBA> rawMap, DirtyRects dirtyRects) override;
    /// Frees the buffers: the next draw paints them anew.
    void onStopDraw() override;

protected:
    /// Paints the whole element, and its opacity, over transparent black.
    virtual void onDrawBufferedRaw(ImageRef<RGBA> rawMap, ImageRef<L8> opacity) = 0;

    /// Leaves the last picture in the buffers for `onDrawBufferedRaw`, except after a resize.
    void doNotClearBuffers() { preClearBuffers_ = false; }

private:
    OwnedImage<RGBA> colorBuffer_;
    OwnedImage<L8> opacityBuffer_;
    bool preClearBuffers_ = true;
};

/// The same for the three PBR maps, each with an opacity of its own.
class UIBufferedElementPBR : public UIElement {
public:
    using UIElement::UIElement;

    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects dirtyRects) override;
    /// Frees the buffers: the next draw paints them anew.
    void onStopDraw() override;

protected:
    /// Paints the whole element over transparent grey metal.
    virtual void onDrawBufferedPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                   ImageRef<RGBA> materialMap, ImageRef<L8> diffuseOpacity,
                                   ImageRef<L8> depthOpacity, ImageRef<L8> materialOpacity) = 0;

private:
    OwnedImage<RGBA> diffuseBuffer_;
    OwnedImage<L16> depthBuffer_;
    OwnedImage<RGBA> materialBuffer_;
    OwnedImage<L8> diffuseOpacityBuffer_;
    OwnedImage<L8> depthOpacityBuffer_;
    OwnedImage<L8> materialOpacityBuffer_;
};

} // namespace vanta
