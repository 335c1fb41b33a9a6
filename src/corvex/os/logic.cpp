/*
 * Keeps the stack of apps and the clocks, and draws by running the top app on a cleared grid.
 * Events and ticks both end in draw, which adds the times to the input. Apps call back into this
 * class while they run, so the stack can change during a draw, and the new top app first runs in
 * the next one.
 */
#include "corvex/os/logic.h"

#include <algorithm>

namespace corvex {
namespace {

// The editor shows through the console's background.
constexpr std::uint8_t backgroundAlpha = 245;
constexpr std::uint8_t seeThroughAlpha = 200;

} // namespace

// The apps receive the logic while it is still being constructed, which works because their
// constructors just store the reference.
CorvexOSLogic::CorvexOSLogic(vanta::UIContext& context, vanta::Client& client, const ConsoleStyle& style,
                             int bootArtIndex, int menuArtIndex)
    : context_(context), client_(client), style_(style), boot_(*this, bootArtIndex),
      mainMenu_(*this, menuArtIndex, style.title), presets_(*this) {}

void CorvexOSLogic::setOpen(bool open) {
    open_ = open;
    // Drops an old request to close, which would otherwise end the new session at its first event.
    // The stack is left alone, so the console reopens on the app it was closed on.
    wantsPluginView_ = false;
}

void CorvexOSLogic::update(GT_Console& console, double dt, vanta::vec2i mouse) {
    seeThroughLeft_ = std::max(0.0, seeThroughLeft_ - dt);
    if (open_)
        timeInApp_ += dt;
    idleTime_ += dt;
    console.updateBlink(dt);
    redraw(console, mouse);
}

void CorvexOSLogic::handleEvent(GT_Console& console, const Input& event) {
    idleTime_ = 0;
    // If Enter chooses the presets, this run draws the menu and pushes the list, and the redraw
    // below then shows the list.
    draw(console, event);
    redraw(console, event.mouse);
}

void CorvexOSLogic::draw(GT_Console& console, Input input) {
    input.timeInApp = timeInApp_;
    input.idleTime = idleTime_;
    input.open = open_;

    // The cast and the remainder turn any theme number, even a negative one, into a valid index.
    // The palette is a copy, so the shared table keeps its own alpha.
    glyphterm::Palette palette =
        glyphterm::PALETTE_DATA[std::size_t(style_.theme) % glyphterm::PALETTE_DATA.size()];
    palette[glyphterm::ink::black].a = seeThroughLeft_ > 0 ? seeThroughAlpha : backgroundAlpha;
    console.setPalette(palette);
    console.clear();

    // The order has to be that of AppId, whose values serve as indexes.
    CorvexOSApp* const apps[] = {&boot_, &mainMenu_, &presets_};
    apps[std::size_t(topApp())]->execute(console, input);

    // Highlights the cell under the mouse after the app has drawn. The test also rules out
    // outsideGrid.
    if (console.contains(input.mouse.x, input.mouse.y))
        console.cell(input.mouse.x, input.mouse.y).swapColors();
}

void CorvexOSLogic::showApp(AppId app) {
    // A full stack ignores the request.
    if (depth_ == stack_.size() || app == topApp())
        return;
    stack_[depth_++] = app;
    timeInApp_ = 0;
}

void CorvexOSLogic::closeAndShowApp(AppId app) {
    if (app == topApp())
        return;
    topApp() = app;
    timeInApp_ = 0;
}

void CorvexOSLogic::closeApp() {
    // The last app stays, as topApp needs a depth of at least 1.
    if (depth_ > 1)
        --depth_;
    timeInApp_ = 0;
}

} // namespace corvex
