#include "vanta/gui/frame_pipeline.h"

#include "vanta/core/thread_pool.h"
#include "vanta/core/tim_sort.h"
#include "vanta/gui/compositor.h"
#include "vanta/math/simd.h"

#include <algorithm>
#include <bit>

namespace vanta {
namespace {

using Quality = MipmapQuality;

constexpr int tileSize = 64;
constexpr int rowAlignment = 16;
constexpr RGBA black{0, 0, 0, 255};

// How each level below the first is made from the one above it.
constexpr Quality diffuseLevels[] = {Quality::boxAlphaCovIntoPremul, Quality::cubic, Quality::cubic,
                                     Quality::cubic, Quality::cubic};
constexpr Quality depthLevels[] = {Quality::box, Quality::box, Quality::cubic, Quality::cubic};

/// `areas` is used as scratch. Each level is complete before the next one reads it.
template <class Pixel>
void regenerateLevels(Mipmap<Pixel>& map, std::span<const Quality> qualities, Vec<box2i>& areas) {
    for (int level = 1; level < map.levelCount(); ++level) {
        for (box2i& area : areas)
            area = map.generateNextLevel(qualities[std::size_t(level - 1)], area, level);
    }
}

/// `reorder` gets four pixels at a time, each as a little-endian word.
template <class Reorder>
void copyReordered(ImageRef<const RGBA> from, ImageRef<RGBA> to, Reorder reorder) {
    for (int y = 0; y < from.h; ++y) {
        const RGBA* const source = from.row(y);
        RGBA* const target = to.row(y);
        int x = 0;
        for (; x + 4 <= from.w; x += 4)
            reorder(Int4::load(source + x)).store(target + x);
        for (; x < from.w; ++x)
            target[x] = std::bit_cast<RGBA>(reorder(std::bit_cast<std::int32_t>(source[x]))[0]);
    }
}

/// Copies the pixels in the window's byte order and makes them opaque.
void reorderComponents(ImageRef<const RGBA> from, ImageRef<RGBA> to, WindowPixelFormat format) {
    constexpr int lastByte = 0xFF << 24;
    switch (format) {
    case WindowPixelFormat::BGRA8:
        return copyReordered(from, to, [](Int4 pixels) {
            return (pixels >> 16 & 0xFF) | (pixels & 0xFF00) | (pixels & 0xFF) << 16 | lastByte;
        });
    case WindowPixelFormat::ARGB8:
        return copyReordered(from, to, [](Int4 pixels) { return pixels << 8 | 0xFF; });
    case WindowPixelFormat::RGBA8:
        return copyReordered(from, to, [](Int4 pixels) { return pixels | lastByte; });
    }
    fatalError("unknown pixel format");
}

/// How many of the first elements can be drawn at once.
std::size_t batchLength(std::span<UIElement* const> elements, UIElementFlags drawAlone) {
    if (elements[0]->hasFlag(drawAlone))
        return 1;
    std::size_t length = 1;
    for (; length < elements.size() && !elements[length]->hasFlag(drawAlone); ++length) {
        const box2i& next = elements[length]->position();
        if (std::ranges::any_of(elements.first(length),
                                [&](auto* drawn) { return next.intersects(drawn->position()); }))
            break;
    }
    return length;
}

} // namespace

ImageRef<RGBA> FramePipeline::resize(vec2i windowSize, vec2i uiSize) {
    const vec2i shown{std::min(windowSize.x, uiSize.x), std::min(windowSize.y, uiSize.y)};
    uiArea_ = box2i({}, shown).translate((windowSize - shown) / 2);
    windowBuffer_.size(windowSize.x, windowSize.y);
    windowResized_ = true;

    if (!renderedBuffer_.hasSize(uiSize.x, uiSize.y)) {
        resizeLayers(uiSize);
        // Also what a small window cuts off: it may grow, and the picture is then only copied.
        rectsPBR_.clear();
        rectsPBR_.pushBack(renderedBuffer_.bounds());
        recomputePurelyDerivedRectangles();
    }
    return windowBuffer_;
}

void FramePipeline::release() {
    diffuseMap_ = {};
    depthMap_ = {};
    materialMap_ = {};
    compositedBuffer_ = {};
    renderedBuffer_ = {};
    windowBuffer_ = {};
    compositor_.resizeBuffers(0, 0, 0, 0);
    for (Vec<box2i>* rects : {&rectsRaw_, &rectsPBR_, &rectsToComposite_, &rectsToRedraw_})
        rects->clear();
}

void FramePipeline::resizeLayers(vec2i uiSize) {
    const auto [width, height] = uiSize;
    compositor_.resizeBuffers(width, height, tileSize, tileSize);
    diffuseMap_.size(int(std::size(diffuseLevels)), width, height);
    depthMap_.size(int(std::size(depthLevels)), width, height);
    depthMap_.level(0).size(width, height, 1, 2); // The normals read the neighbours of edge pixels too.
    materialMap_.size(0, width, height);
    compositedBuffer_.size(width, height, 0, 0, rowAlignment);
    renderedBuffer_.size(width, height, 0, 3, rowAlignment);

    // What shows where no element paints.
    if (!root_.hasFlag(UIElementFlags::drawsPBR)) {
        diffuseMap_.level(0).view().fill({});
        depthMap_.level(0).view().fill(defaultDepth);
        materialMap_.level(0).view().fill({});
    }
}

void FramePipeline::recomputeDirtyAreas() {
    root_.collectDirtyMarks();
    root_.context().dirtyListRaw.pullAllRectangles(rectsRaw_);
    root_.context().dirtyListPBR.pullAllRectangles(rectsPBR_);
    recomputePurelyDerivedRectangles();
}

void FramePipeline::recomputePurelyDerivedRectangles() {
    makeDisjoint(rectsRaw_);
    makeDisjoint(rectsPBR_);

    rectsToComposite_.clear();
    for (const box2i& rect : rectsPBR_)
        rectsToComposite_.pushBack(rect.grow(updateMargin_));
    makeDisjoint(rectsToComposite_);

    rectsToRedraw_.clear();
    rectsToRedraw_.append(rectsToComposite_);
    rectsToRedraw_.append(rectsRaw_);
    makeDisjoint(rectsToRedraw_);
}

/// Also clips them to the UI.
void FramePipeline::makeDisjoint(Vec<box2i>& rects) {
    tempRects_.clear();
    for (const box2i& rect : rects)
        tempRects_.pushBack(renderedBuffer_.view().clip(rect));
    rects.clear();
    removeOverlappingAreas(tempRects_, rects);
}

box2i FramePipeline::getDirtyRectangle() const {
    if (windowResized_)
        return windowBuffer_.bounds();
    box2i bounds{};
    for (const box2i& rect : rectsToRedraw_)
        bounds = bounds.expand(rect.translate(uiArea_.min).intersection(uiArea_));
    return bounds;
}

void FramePipeline::doDraw(WindowPixelFormat format) {
    recomputeDrawLists();
    root_.callStopDraw();
    if (!rectsPBR_.empty()) {
        redrawElementsPBR();
        regenerateMipmaps();
        compositeGUI();
    }
    redrawElementsRaw();
    resizeContent(format);

    for (Vec<box2i>* rects : {&rectsRaw_, &rectsPBR_, &rectsToComposite_, &rectsToRedraw_})
        rects->clear();
}

void FramePipeline::recomputeDrawLists() {
    drawListRaw_.clear();
    drawListPBR_.clear();
    root_.getDrawLists(drawListRaw_, drawListPBR_);
    keepDirtyInZOrder(drawListRaw_, rectsToRedraw_);
    keepDirtyInZOrder(drawListPBR_, rectsPBR_);
}

// The elements that have nothing to redraw would only wake the pool.
void FramePipeline::keepDirtyInZOrder(Vec<UIElement*>& elements, DirtyRects areas) {
    elements.eraseIf([areas](const UIElement* element) {
        return std::ranges::none_of(
            areas, [element](const box2i& area) { return area.intersects(element->position()); });
    });
    timSort(elements, sortScratch_,
            [](const UIElement* a, const UIElement* b) { return a->zOrder() <=> b->zOrder(); });
}

// The elements of a batch do not overlap, so no pixel is written by two workers.
void FramePipeline::drawInBatches(std::span<UIElement* const> elements, UIElementFlags drawAlone,
                                  FunctionRef<void(UIElement&)> draw) {
    while (!elements.empty()) {
        const std::size_t length = batchLength(elements, drawAlone);
        threadPool_.parallelFor(int(length), [&](int index, int) { draw(*elements[std::size_t(index)]); });
        elements = elements.subspan(length);
    }
}

void FramePipeline::redrawElementsPBR() {
    drawInBatches(drawListPBR_, UIElementFlags::drawAlonePBR, [this](UIElement& element) {
        element.renderPBR(diffuseMap_.level(0), depthMap_.level(0), materialMap_.level(0), rectsPBR_);
    });
}

void FramePipeline::regenerateMipmaps() {
    tempRects_.clear();
    tempRects_.append(rectsPBR_);
    regenerateLevels(diffuseMap_, diffuseLevels, tempRects_);

    tempRects_.clear();
    tempRects_.append(rectsPBR_);
    for (const box2i& area : tempRects_)
        depthMap_.level(0).replicateBordersTouching(area);
    regenerateLevels(depthMap_, depthLevels, tempRects_);
}

void FramePipeline::compositeGUI() {
    tempRects_.clear();
    tileAreas(rectsToComposite_, tileSize, tileSize, tempRects_);
    compositor_.compositeTile(compositedBuffer_, tempRects_, diffuseMap_, materialMap_, depthMap_,
                              root_.context().profiler());
}

void FramePipeline::redrawElementsRaw() {
    for (const box2i& rect : rectsToRedraw_)
        renderedBuffer_.view().cropped(rect).copyFrom(compositedBuffer_.view().cropped(rect));
    drawInBatches(drawListRaw_, UIElementFlags::drawAloneRaw,
                  [this](UIElement& element) { element.renderRaw(renderedBuffer_, rectsToRedraw_); });
}

void FramePipeline::resizeContent(WindowPixelFormat format) {
    const ImageRef<RGBA> shown = windowBuffer_.view().cropped(uiArea_);
    const auto show = [&](const box2i& rect) {
        const box2i visible = shown.clip(rect);
        reorderComponents(renderedBuffer_.view().cropped(visible), shown.cropped(visible), format);
    };
    if (!std::exchange(windowResized_, false)) {
        std::ranges::for_each(rectsToRedraw_, show);
        return;
    }
    if (uiArea_ != windowBuffer_.bounds())
        windowBuffer_.view().fill(format == WindowPixelFormat::ARGB8 ? RGBA{255, 0, 0, 0} : black);
    show(shown.bounds());
}

FramePipeline::HeapUse FramePipeline::heapUse() const {
    return {diffuseMap_.heapBytes() + depthMap_.heapBytes() + materialMap_.heapBytes(),
            compositedBuffer_.heapBytes() + renderedBuffer_.heapBytes() + windowBuffer_.heapBytes()};
}

OwnedImage<RGBA> FramePipeline::finalRender(WindowPixelFormat format) const {
    OwnedImage<RGBA> picture(renderedBuffer_.width(), renderedBuffer_.height());
    reorderComponents(renderedBuffer_, picture, format);
    return picture;
}

} // namespace vanta
