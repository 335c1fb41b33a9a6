/*
 * Decodes the editor's embedded pictures on a small thread pool and shares one set among the
 * editors. Constructing the art queues one job per entry of the loader table and returns at once;
 * finishDecoding then joins the workers, after which the pictures can be read.
 */
#include "quorel/gui/art.h"

#include "quorel/gui/assets.h"
#include "vanta/graphics/image_loading.h"
#include "vanta/gui/overlay.h"

namespace quorel {
namespace {

using namespace vanta;

// The member and the file are template arguments, so each instance is a plain function that fits
// the loader table.
template <Owned<KnobImage> EditorArt::* strip, Bytes (*file)()>
void loadStrip(EditorArt& art) {
    art.*strip = loadKnobImage(file());
    require(art.*strip && !(art.*strip)->isLegacy(), "an embedded picture is damaged");
}

void loadRawLayer(EditorArt& art) {
    art.rawLayerImage = loadOwnedImage(assets::rawLayer());
    vanta::premultiply(art.rawLayerImage);
}

void loadModeAtlas(EditorArt& art) {
    art.modeAtlas = loadOwnedImage(assets::modeAtlas());
}

/// The largest first, so that the workers finish together.
constexpr void (*loaders[])(EditorArt&) = {
    loadRawLayer,
    loadModeAtlas,
    loadStrip<&EditorArt::imgSubslider, assets::subslider>,
    loadStrip<&EditorArt::imgStrips, assets::strips>,
    loadStrip<&EditorArt::imgTabMiddle, assets::tabMiddle>,
    loadStrip<&EditorArt::imgSliderHandle, assets::sliderHandle>,
    loadStrip<&EditorArt::imgKnob, assets::knob>,
    loadStrip<&EditorArt::imgTabSide, assets::tabSide>,
    loadStrip<&EditorArt::imgSublabelTitle, assets::sublabelTitle>,
    loadStrip<&EditorArt::imgArrowUp, assets::arrowUp>,
    loadStrip<&EditorArt::imgArrowDown, assets::arrowDown>,
    loadStrip<&EditorArt::imgSublabel, assets::sublabel>,
};

constexpr int maxWorkers = 2;

} // namespace

BackgroundPictures backgroundPictures() {
    // One slot for all calls, so that each editor is handed the same one for the background maps.
    static SharedSlot<const BackgroundMaps> slot;
    return {assets::baseColor(), assets::emissive(), assets::material(),
            assets::depth(),     assets::skybox(),   &slot};
}

std::shared_ptr<EditorArt> EditorArt::shared() {
    static SharedSlot<EditorArt> slot;
    return slot.obtain([] {
        // The custom deleter destroys the art first, since only then are its pages free to be
        // given back.
        return std::shared_ptr<EditorArt>(mallocNew<EditorArt>().release(), [](EditorArt* art) {
            DestroyFree{}(art);
            returnFreeHeapPages();
        });
    });
}

void EditorArt::Decoder::operator()(int index, int /*threadIndex*/) const {
    // Each loader writes a different member of the art, so the jobs need no lock between them.
    loaders[index](art);
}

EditorArt::EditorArt()
    : fontSemibold(assets::fontSemibold()), fontBold(assets::fontBold()),
      workers_(mallocNew<ThreadPool>(0, maxWorkers)) {
    // Queued in the body, when the members that the jobs write to have been constructed. The
    // decoder is a member because the jobs go on after this returns.
    workers_->parallelForAsync(int(std::size(loaders)), decoder_);
}

// Every editor calls this on the shared art. A second caller waits at the lock until the first has
// joined the workers, then resets an empty pointer, which does nothing.
void EditorArt::finishDecoding() {
    const ScopedLock lock(lock_);
    workers_.reset();
}

} // namespace quorel
