// Writes the console's pictures. After changing a design: console_art assets/console

#include "tools/console_art/pictures.h"
#include "tools/console_art/xp_encoder.h"
#include "tools/encoders/encoders.h"

#include <cstdio>
#include <string>

namespace {

// Colours are resolved here, through the palette of the theme that the pictures were drawn for.
bool write(const std::string& path, const glyphterm::GT_Image& image) {
    if (encoders::writeFile(path, console_art::encodeXP(image, glyphterm::PALETTE_DATA[console_art::theme])))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

} // namespace

// Exits with 2 for wrong usage and 1 for a failed write. The folder must exist already, as only
// files are created, and the menu is not tried once the boot picture has failed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: console_art FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = write(folder + "/boot8.xp", console_art::bootPicture()) &&
                         write(folder + "/menu8.xp", console_art::menuPicture());
    return written ? 0 : 1;
}
