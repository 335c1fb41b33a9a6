#pragma once

#include "vanta/core/thread_pool.h"
#include "vanta/graphics/font.h"
#include "vanta/graphics/owned_image.h"
#include "vanta/pbrwidgets/knob_image.h"
#include "vanta/pbrwidgets/pbr_background_gui.h"

namespace quorel {

/// The pictures under all the widgets.
vanta::BackgroundPictures backgroundPictures();

/// The decoded pictures and the fonts that the editor's widgets borrow.
class EditorArt {
public:
    /// The one copy that all editors of the process use: a mix may have dozens of them. It goes with the last
    /// editor, and the heap then gives back its free pages: most of what the editors allocated.
    static std::shared_ptr<EditorArt> shared();

    /// Starts to decode on workers of its own, so that the editor's background can be decoded meanwhile.
    EditorArt();
    /// Waits for the workers and ends them. No picture may be touched before. Any thread.
    void finishDecoding();

    vanta::Owned<vanta::KnobImage> imgSliderHandle;
    vanta::Owned<vanta::KnobImage> imgKnob;
    vanta::Owned<vanta::KnobImage> imgSubslider;
    vanta::Owned<vanta::KnobImage> imgSublabel;
    vanta::Owned<vanta::KnobImage> imgSublabelTitle;
    vanta::Owned<vanta::KnobImage> imgArrowUp;
    vanta::Owned<vanta::KnobImage> imgArrowDown;
    vanta::Owned<vanta::KnobImage> imgStrips;
    vanta::Owned<vanta::KnobImage> imgTabSide;
    vanta::Owned<vanta::KnobImage> imgTabMiddle;

    vanta::OwnedImage<vanta::RGBA> modeAtlas;     ///< Straight alpha.
    vanta::OwnedImage<vanta::RGBA> rawLayerImage; ///< Premultiplied.

    /// With the glyphs that any editor has drawn.
    vanta::Font fontSemibold;
    vanta::Font fontBold;

private:
    struct Decoder {
        EditorArt& art;
        void operator()(int index, int threadIndex) const;
    };

    Decoder decoder_{*this};
    vanta::UncheckedMutex lock_; ///< Guards `workers_`.
    vanta::Owned<vanta::ThreadPool> workers_;
};

} // namespace quorel
