// What the studio's user does with pointer and keyboard.

#include "tests/soak/studio.h"

namespace soak {
namespace {

// Points are in the editor's design coordinates and go through toPixels() before the pointer moves
// there, so they hold at any editor size.
constexpr vec2i consoleButton{34, 34};
constexpr vec2i modeDisplay{55, 310};
constexpr vec2i menuTile{430, 190};
/// "Presets" in the console's menu, and a preset in the list that follows.
constexpr vec2i consoleRow{320, 265};
constexpr vec2i landmarks[] = {
    consoleButton, modeDisplay, consoleRow, {253, 34}, {883, 34}, // logo, power
    {54, 120},     {54, 508},                                     // mode arrows
    {510, 120},    {510, 180},  {510, 250},                       // sliders
    {253, 470},    {510, 470},  {765, 470},                       // three knobs
    {365, 470},    {653, 470},  {653, 560},                       // two knobs, pan law
    {812, 300},                                                   // the console's scroll bar
};

// "Down" stands here twice and is therefore drawn twice as often as another key.
constexpr const char* keys[] = {"Up",     "Down",  "Down", "Left", "Right",     "Return",
                                "Escape", "space", "a",    "7",    "BackSpace", "F5"};
constexpr const char* modifiers[] = {"Shift_L", "Control_L", "Alt_L"};

} // namespace

// One point in three is anywhere in the design. The others lie within 15 units of a landmark:
// {510, 180} gives x from 495 to 525 and y from 165 to 195.
vec2i Studio::anyPoint() {
    if (chance_.oneIn(3))
        return {chance_.between(0, OpenEditor::designSize.x), chance_.between(0, OpenEditor::designSize.y)};
    return chance_.among(landmarks) + vec2i{chance_.between(-15, 15), chance_.between(-15, 15)};
}

void Studio::clickAt(vec2i designPoint, unsigned button) {
    editor().moveTo(editor().toPixels(designPoint));
    desktop_.click(button);
    tally_.add(Seen::click);
}

void Studio::type(const char* key) {
    desktop_.type(key);
    tally_.add(Seen::key);
}

// Escape is typed once for each of two pages without asking what is open, so this can be called in
// any state.
void Studio::leaveOverlays() {
    editor().moveTo({1, 1});
    for (int page = 0; page < 2; ++page)
        type("Escape");
}

// Settles after each click so that the overlay is drawn before the next step leaves it.
// heapAtRest() relies on this to bring the widgets' caches to a known size.
void Studio::showOverlays() {
    editor().settle();
    for (const vec2i button : {modeDisplay, consoleButton}) {
        leaveOverlays();
        clickAt(button);
        editor().settle();
    }
    leaveOverlays();
}

// The first settle lets gestures from earlier input arrive before the count is read, the second
// those of this input. The count only grows, so a gesture that has already ended is still noticed.
bool Studio::causesGesture(vanta::FunctionRef<void()> input) {
    editor().settle();
    const int before = track().gesturesBegun();
    input();
    editor().settle();
    return track().gesturesBegun() > before;
}

void Studio::clickAround() {
    for (int times = chance_.between(1, 8); times > 0; --times) {
        const vec2i point = anyPoint();
        const auto button = unsigned(chance_.oneIn(4) ? chance_.between(2, 3) : 1);
        const char* const modifier = chance_.among(modifiers);
        if (chance_.oneIn(4))
            desktop_.keyDown(modifier);
        clickAt(point, button);
        // A second click at the same point, with no wait between, can act as a double click.
        if (chance_.oneIn(4))
            clickAt(point, button);
        // Released whether or not it was pressed, so that no modifier stays down for the next
        // action.
        desktop_.keyUp(modifier);
    }
}

void Studio::dragFrom(vec2i pixel, int reach) {
    editor().moveTo(pixel);
    desktop_.press();
    wanderAndRelease(pixel, reach);
}

// Expects button 1 to be down already. Each step adds its offset to the last position: with a
// reach of 60, twelve steps can end 660 pixels from the start on either axis, which may be outside
// the editor.
void Studio::wanderAndRelease(vec2i pixel, int reach) {
    for (int steps = chance_.between(3, 12); steps > 0; --steps) {
        editor().moveTo(pixel);
        pixel = pixel + vec2i{chance_.between(-reach, reach), chance_.between(-reach, reach)};
        // Gives the audio thread a block between two moves, so that the edits are spread over
        // several blocks.
        track().waitForBlock();
        if (chance_.oneIn(8))
            interrupt();
        if (chance_.oneIn(12))
            desktop_.click(unsigned(chance_.between(2, 5))); // Another button, or the wheel.
        if (chance_.oneIn(12))
            type(chance_.among(keys));
    }
    desktop_.release();
    tally_.add(Seen::drag);
}

void Studio::drag() {
    // Otherwise the drag meets whatever the last action left open.
    if (chance_.oneIn(2))
        leaveOverlays();
    for (int times = chance_.between(1, 3); times > 0; --times)
        dragFrom(editor().toPixels(anyPoint()), 60);
}

void Studio::dragCorner() {
    leaveOverlays();
    // Starts from a known size, and settles so that size() gives the corner where it now is.
    editor().resize(OpenEditor::designSize, false);
    editor().settle();
    const vec2i corner = editor().size() - vec2i{10, 10};
    editor().moveTo(corner);
    desktop_.press();
    // The first move with the button down goes 120 pixels left and 80 up, towards a smaller
    // editor, and the pointer wanders from there.
    wanderAndRelease(corner - vec2i{120, 80}, 120);
}

void Studio::turnWheel() {
    for (int steps = chance_.between(1, 12); steps > 0; --steps) {
        editor().moveTo(editor().toPixels(anyPoint()));
        // X11 reports the wheel as buttons: 4 and 5 are vertical, 6 and 7 horizontal.
        desktop_.click(unsigned(chance_.between(4, 7)));
        tally_.add(Seen::wheel);
    }
}

void Studio::typeKeys() {
    editor().moveTo(editor().toPixels(anyPoint()));
    for (int times = chance_.between(1, 10); times > 0; --times)
        type(chance_.among(keys));
}

void Studio::useMenu() {
    leaveOverlays();
    clickAt(modeDisplay);
    if (causesGesture([this] { clickAt(menuTile); }))
        tally_.add(Seen::menuChoice);
    // Starts on the tile again, whether or not the click before it chose a mode.
    dragFrom(editor().toPixels(menuTile), 150);
}

void Studio::useConsole() {
    leaveOverlays();
    clickAt(consoleButton);
    // Three clicks on the same row, one for each page. The gesture may begin at any of them, so
    // they are judged together.
    const auto skipBootAndLoad = [this] {
        for (int page = 0; page < 3; ++page)
            clickAt(consoleRow);
    };
    if (causesGesture(skipBootAndLoad))
        tally_.add(Seen::consolePreset);
    typeKeys();
}

void Studio::closeMidDrag() {
    leaveOverlays();
    editor().moveTo(editor().toPixels(anyPoint()));
    // A random point may have nothing to drag. Then the button is released and pressed again on a
    // menu tile, where a gesture is likelier.
    if (!causesGesture([this] { desktop_.press(); })) {
        // The menu's tiles are there in every mode.
        desktop_.release();
        leaveOverlays();
        clickAt(modeDisplay);
        editor().moveTo(editor().toPixels(menuTile));
        desktop_.press();
        editor().settle();
    }
    // Asked before the editor is closed, because closing has to end the gesture.
    if (track().isInGesture())
        tally_.add(Seen::closeMidDrag);
    editor().moveTo(editor().toPixels(anyPoint()));
    closeEditor();
    // Goes through the desktop, since editor() would open a new one here. Without it the button
    // would still be down in the next action.
    desktop_.release();
}

void Studio::destroyParentFirst() {
    editor().moveTo(editor().toPixels(anyPoint()));
    desktop_.press();
    // Without the wait, the parent may go while the press is still unhandled.
    if (chance_.oneIn(2))
        editor().settle();
    editor().destroyParent();
    if (chance_.oneIn(2))
        switchMode(); // The editor lives on for a while without its window.
    closeEditor();
    desktop_.release();
}

} // namespace soak
