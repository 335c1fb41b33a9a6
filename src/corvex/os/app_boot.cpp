/*
 * Plays the boot picture's six layers as frames, timed by how long the app has been shown, then
 * replaces itself with the main menu, or does so early on a click or Escape.
 */
#include "corvex/os/app_boot.h"

#include "corvex/os/art.h"

#include <algorithm>

namespace corvex {
namespace {

// Times are counted in lengths of the animation.
constexpr double lengthsPerSecond = 1.7;
constexpr double timeOfBox = 1.5;
constexpr double timeOfMenu = 2;
constexpr double frameCount = 6;

} // namespace

void AppBootSequence::execute(GT_Console& console, const Input& input) {
    const double time = input.timeInApp * lengthsPerSecond;
    // After 0.3 seconds time is 0.51 and frame is 3, so the mask 1 << 3 picks the fourth layer.
    // The clamp holds the last frame until the menu takes over.
    const int frame = int(std::clamp(time * frameCount, 0.0, frameCount - 1));
    console.printXP(art::bootPicture(artIndex_), 1 << frame);
    console.setCursor(9, 14);
    console.printMarkup("<yellow>CORVEX OS v0.2</yellow>");

    if (input.click || time > timeOfMenu || input.key == vanta::Key::escape)
        os().closeAndShowApp(AppId::mainMenu);
    if (time > timeOfBox)
        os().stdbox(console, false);
}

} // namespace corvex
