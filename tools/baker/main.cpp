// Writes the editor's pictures; scripts/bake runs it.

#include "tools/baker/designs.h"
#include "tools/baker/pictures.h"
#include "vanta/core/file.h"

#include <cstdio>
#include <string>

namespace {

using namespace baker;

struct File {
    const char* name;
    ByteVector bytes;
};

// The panel is built once and encoded four ways, so that its maps agree. Everything is held in
// memory before the first file is written.
std::vector<File> bakeAll(const Typefaces& faces) {
    const Sheet panel = background(faces);
    return {
        {"base_color.sqz", encodeBaseColor(panel)},
        {"emissive.qoix", encodeEmissive(panel)},
        {"material.sqz", encodeMaterial(panel)},
        {"depth.qoix", encodeDepth(panel)},
        {"skybox.qoix", encodeOpaque(skybox())},
        {"knob.qoix", encodeStrip(knob())},
        {"slider_handle.qoix", encodeStrip(faderCap())},
        {"arrow_up.qoix", encodeStrip(arrowKey({143, 110}, 0))},
        {"arrow_down.qoix", encodeStrip(arrowKey({144, 111}, 180))},
        {"subslider.qoix", encodeStrip(faderSlot())},
        {"strips.qoix", encodeStrip(ruler())},
        {"sublabel.qoix", encodeStrip(knobReadout())},
        {"sublabel_title.qoix", encodeStrip(faderReadout())},
        {"tab_side.qoix", encodeStrip(captionTab({397, 83}))},
        {"tab_middle.qoix", encodeStrip(captionTab({529, 83}))},
        {"mode_atlas.qoix", encodeOverlay(modeAtlas(faces))},
        {"raw_layer.qoix", encodeOverlay(vignette())},
        {"logo.qoix", encodeOverlay(makersLogo())},
    };
}

/// By way of a rename, so that a build running meanwhile never embeds half a picture.
bool replaceFile(const std::string& path, const ByteVector& bytes) {
    const std::string draft = path + ".new";
    // A failed write stops before the rename and leaves the old picture in place. The draft lies
    // beside its target, so the rename stays within one folder.
    return encoders::writeFile(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: baker SEMIBOLD.ttf BOLD.ttf FOLDER\n", stderr);
        return 2;
    }
    // The typefaces only borrow these bytes, so both buffers must outlive the call to bakeAll.
    const auto semibold = vanta::readFile(argv[1]), bold = vanta::readFile(argv[2]);
    if (!semibold || !bold) {
        // If the semibold font was read, the bold one must have failed; if neither was read, the
        // first is named.
        std::fprintf(stderr, "cannot read %s\n", argv[semibold ? 2 : 1]);
        return 1;
    }
    // The loop keeps the returned vector alive to its end. The typefaces are needed only during
    // the call, as the result holds finished bytes.
    for (const File& file : bakeAll({Typeface(semibold->data()), Typeface(bold->data())})) {
        const std::string path = std::string(argv[3]) + '/' + file.name;
        // The first failure ends the run, and pictures already replaced stay replaced.
        if (!replaceFile(path, file.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%8zu %s\n", file.bytes.size(), path.c_str());
    }
    return 0;
}
