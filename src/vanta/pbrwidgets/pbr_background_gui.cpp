#include "vanta/pbrwidgets/pbr_background_gui.h"

#include "vanta/graphics/image_loading.h"
#include "vanta/gui/lighting/passes.h"

namespace vanta {
namespace {

/// The jobs are started in the order given, so the longest should come first.
template <class... Jobs>
void runInParallel(ThreadPool& pool, const Jobs&... jobs) {
    const FunctionRef<void()> list[] = {jobs...};
    pool.parallelFor(int(sizeof...(jobs)), [&list](int index, int /*threadIndex*/) { list[index](); });
}

} // namespace

PBRBackgroundGUI::PBRBackgroundGUI(const SizeConstraints& constraints, const BackgroundPictures& pictures,
                                   CompositorBuilder buildCompositor)
    : GUIGraphics(constraints,
                  UIElementFlags::drawsPBR | UIElementFlags::animated | UIElementFlags::drawAlonePBR,
                  buildCompositor) {
    loadBackgroundImages(pictures);
}

PBRBackgroundGUI::~PBRBackgroundGUI() {
    shutDown();
}

void PBRBackgroundGUI::loadBackgroundImages(const BackgroundPictures& pictures) {
    const bool glows = !pictures.emissive.empty();
    OwnedImage<L8> emissive;
    runInParallel(
        threadPool(),
        [&] {
            full_.baseColor =
                glows ? loadOwnedImage(pictures.baseColor) : loadImageWithFilledAlpha(pictures.baseColor, 0);
        },
        [&] { full_.material = loadOwnedImage(pictures.material); },
        [&] { emissive = glows ? loadOwnedImageGrey(pictures.emissive) : OwnedImage<L8>(); },
        [&] { full_.depth = loadOwnedImageDepth(pictures.depth); }, [&] { loadSkybox(pictures.skybox); });
    if (glows)
        replaceAlpha(full_.baseColor, emissive);
}

void PBRBackgroundGUI::loadSkybox(std::span<const std::uint8_t> encoded) {
    const auto* multipass = dynamic_cast<MultipassCompositor*>(&compositor());
    if (!multipass || encoded.empty())
        return;
    for (const auto& pass : multipass->passes()) {
        if (auto* reflections = dynamic_cast<PassSkyboxReflections*>(pass.get()))
            reflections->setSkybox(loadOwnedImage(encoded));
    }
}

void PBRBackgroundGUI::resample() {
    resized_ = {{width(), height()}, {width(), height()}, {width(), height()}};
    // The pool is free, as this element is drawn alone.
    runInParallel(
        threadPool(),
        [this] {
            ImageResizer::resize(full_.material, resized_.material, ResizeChannels::srgb,
                                 ResizeFilter::automatic);
        },
        [this] { ImageResizer::resize(full_.baseColor, resized_.baseColor, ResizeChannels::independent); },
        [this] { ImageResizer::resize(full_.depth, resized_.depth, ResizeFilter::mks2021); });
}

void PBRBackgroundGUI::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                 ImageRef<RGBA> materialMap, DirtyRects dirtyRects) {
    if (!resized_.baseColor.hasSize(width(), height()))
        resample();
    for (const box2i& area : dirtyRects) {
        diffuseMap.cropped(area).copyFrom(resized_.baseColor.view().cropped(area));
        depthMap.cropped(area).copyFrom(resized_.depth.view().cropped(area));
        materialMap.cropped(area).copyFrom(resized_.material.view().cropped(area));
    }
}

} // namespace vanta
