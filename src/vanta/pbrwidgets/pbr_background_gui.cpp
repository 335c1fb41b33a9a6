/*
 * Decodes the background pictures when the editor is constructed and copies them into the PBR maps
 * at each draw. `full_` holds the decoded maps, which several editors may share, and is not
 * changed here; `resized_` is this editor's own copy at the current size. onDrawPBR gets one or
 * the other from mapsOfThisSize, which resamples on demand.
 */
#include "vanta/pbrwidgets/pbr_background_gui.h"

#include "vanta/graphics/image_loading.h"
#include "vanta/gui/lighting/passes.h"

namespace vanta {
namespace {

/// The jobs are started in the order given, so the longest should come first.
template <class... Jobs>
void runInParallel(ThreadPool& pool, const Jobs&... jobs) {
    // The list only refers to the jobs, so they and it must live until parallelFor has finished
    // the last one.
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
    // With a shared slot, `load` is handed over for the slot to call; without one, this editor
    // decodes its own maps.
    full_ = pictures.shared ? pictures.shared->obtain(load) : load();
    loadSkybox();
}

// shutDown runs in this body because `full_` and `resized_` still exist here; they are destroyed
// right after it.
PBRBackgroundGUI::~PBRBackgroundGUI() {
    shutDown();
}

std::shared_ptr<const BackgroundMaps>
PBRBackgroundGUI::loadBackgroundImages(const BackgroundPictures& pictures) {
    const bool glows = !pictures.emissive.empty();
    const auto maps = std::make_shared<BackgroundMaps>();
    OwnedImage<L8> emissive;
    // Each job writes to an object of its own, so they need no lock between them.
    runInParallel(
        threadPool(),
        [&] {
            // Alpha is the emissive amount: without an emissive picture it is filled with 0, and
            // with one it is replaced below.
            maps->baseColor =
                glows ? loadOwnedImage(pictures.baseColor) : loadImageWithFilledAlpha(pictures.baseColor, 0);
        },
        [&] { maps->material = loadOwnedImage(pictures.material); },
        [&] { emissive = glows ? loadOwnedImageGrey(pictures.emissive) : OwnedImage<L8>(); },
        [&] { maps->depth = loadOwnedImageDepth(pictures.depth); },
        [&] {
            if (!pictures.skybox.empty())
                maps->skybox = Skybox(loadOwnedImage(pictures.skybox));
        });
    // This needs both the base colour and the emissive picture, so it has to wait until the jobs
    // are done.
    if (glows)
        replaceAlpha(maps->baseColor, emissive);
    return maps;
}

void PBRBackgroundGUI::loadSkybox() {
    // With a compositor of another kind there is no pass to give the skybox to, and it goes
    // unused.
    const auto* multipass = dynamic_cast<MultipassCompositor*>(&compositor());
    if (!multipass)
        return;
    for (const auto& pass : multipass->passes()) {
        if (auto* reflections = dynamic_cast<PassSkyboxReflections*>(pass.get()))
            reflections->setSkybox(std::shared_ptr<const Skybox>(full_, &full_->skybox));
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

// The result refers to `full_` or `resized_`, so it holds only until the next resampling or
// onStopDraw. The size of `baseColor` is taken to stand for the other two maps.
const SurfaceMaps& PBRBackgroundGUI::mapsOfThisSize() {
    // At the pictures' own size, a copy would only take room.
    if (full_->baseColor.hasSize(width(), height())) {
        resized_ = {};
        return *full_;
    }
    // True after a change of size, and also after onStopDraw, which leaves `resized_` empty.
    if (!resized_.baseColor.hasSize(width(), height()))
        resample();
    return resized_;
}

void PBRBackgroundGUI::onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap,
                                 ImageRef<RGBA> materialMap, DirtyRects dirtyRects) {
    // Chosen once for the whole draw, so at most one resampling serves all the dirty areas.
    const SurfaceMaps& maps = mapsOfThisSize();
    for (const box2i& area : dirtyRects) {
        diffuseMap.cropped(area).copyFrom(maps.baseColor.view().cropped(area));
        depthMap.cropped(area).copyFrom(maps.depth.view().cropped(area));
        materialMap.cropped(area).copyFrom(maps.material.view().cropped(area));
    }
}

} // namespace vanta
