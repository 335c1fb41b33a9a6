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
    const auto load = [&] { return loadBackgroundImages(pictures); };
    full_ = pictures.shared ? pictures.shared->obtain(load) : load();
    loadSkybox(full_->skybox);
}

PBRBackgroundGUI::~PBRBackgroundGUI() {
    shutDown();
}

std::shared_ptr<const BackgroundMaps>
PBRBackgroundGUI::loadBackgroundImages(const BackgroundPictures& pictures) {
    const bool glows = !pictures.emissive.empty();
    const auto maps = std::make_shared<BackgroundMaps>();
    OwnedImage<L8> emissive;
    runInParallel(
        threadPool(),
        [&] {
            maps->baseColor =
                glows ? loadOwnedImage(pictures.baseColor) : loadImageWithFilledAlpha(pictures.baseColor, 0);
        },
        [&] { maps->material = loadOwnedImage(pictures.material); },
        [&] { emissive = glows ? loadOwnedImageGrey(pictures.emissive) : OwnedImage<L8>(); },
        [&] { maps->depth = loadOwnedImageDepth(pictures.depth); },
        [&] {
            maps->skybox = pictures.skybox.empty() ? OwnedImage<RGBA>() : loadOwnedImage(pictures.skybox);
        });
    if (glows)
        replaceAlpha(maps->baseColor, emissive);
    return maps;
}

void PBRBackgroundGUI::loadSkybox(ImageRef<const RGBA> skybox) {
    const auto* multipass = dynamic_cast<MultipassCompositor*>(&compositor());
    if (!multipass)
        return;
    for (const auto& pass : multipass->passes()) {
        if (auto* reflections = dynamic_cast<PassSkyboxReflections*>(pass.get()))
            reflections->setSkybox(skybox);
    }
}

void PBRBackgroundGUI::resample() {
    resized_ = {{width(), height()}, {width(), height()}, {width(), height()}};
    ThreadPool* const pool = &threadPool(); // It is free, as this element is drawn alone.
    ImageResizer::resize(full_->baseColor, resized_.baseColor, ResizeChannels::independent,
                         ResizeFilter::mks2013HalfSharp, pool);
    ImageResizer::resize(full_->material, resized_.material, ResizeChannels::srgb, ResizeFilter::automatic,
                         pool);
    ImageResizer::resize(full_->depth, resized_.depth, ResizeFilter::mks2021, pool);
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
