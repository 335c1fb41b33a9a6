#pragma once

#include "vanta/core/shared_slot.h"
#include "vanta/graphics/owned_image.h"
#include "vanta/gui/graphics.h"
#include "vanta/gui/lighting/skybox.h"

#include <cstdint>
#include <span>

namespace vanta {

/// What the background paints into the three PBR maps.
struct SurfaceMaps {
    OwnedImage<RGBA> baseColor; ///< With the emissive amount as alpha.
    OwnedImage<RGBA> material;
    OwnedImage<L16> depth;
};

/// The pictures as decoded, and the skybox ready for the compositor.
struct BackgroundMaps : SurfaceMaps {
    Skybox skybox;
};

/// Encoded pictures, embedded in the module: one that does not decode ends the process.
struct BackgroundPictures {
    std::span<const std::uint8_t> baseColor;
    std::span<const std::uint8_t> emissive; ///< Grey, as large as `baseColor`; when empty, nothing glows.
    std::span<const std::uint8_t> material;
    std::span<const std::uint8_t> depth;
    std::span<const std::uint8_t> skybox; ///< When empty, nothing is reflected.
    /// Lets all editors with these same pictures decode and keep them once. May be null.
    SharedSlot<const BackgroundMaps>* shared = nullptr;
};

/// An editor root that paints the whole UI from pre-rendered maps, under all other PBR widgets. The pictures
/// are decoded once, and resampled at the first draw after each change of size; at their own size they are
/// drawn as they are.
class PBRBackgroundGUI : public GUIGraphics {
public:
    PBRBackgroundGUI(const SizeConstraints& constraints, const BackgroundPictures& pictures,
                     CompositorBuilder buildCompositor = buildPBRCompositor);
    ~PBRBackgroundGUI() override;

    void onDrawPBR(ImageRef<RGBA> diffuseMap, ImageRef<L16> depthMap, ImageRef<RGBA> materialMap,
                   DirtyRects dirtyRects) override;
    /// Frees the resampled pictures; the first draw of the next opening resamples them.
    void onStopDraw() override { resized_ = {}; }

private:
    std::shared_ptr<const BackgroundMaps> loadBackgroundImages(const BackgroundPictures& pictures);
    void loadSkybox();
    const SurfaceMaps& mapsOfThisSize();
    void resample();

    std::shared_ptr<const BackgroundMaps> full_;
    SurfaceMaps resized_;
};

} // namespace vanta
