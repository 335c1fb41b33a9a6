#pragma once

#include "glyphterm/console.h"
#include "vanta/core/pinned.h"
#include "vanta/window/input.h"

#include <span>
#include <string_view>

namespace vanta {
class Client;
class UIContext;
} // namespace vanta

namespace corvex {

using glyphterm::GT_Console;

constexpr int consoleColumns = 32;
constexpr int consoleRows = 20;

/// The mouse cell while the mouse is not over the grid.
constexpr vanta::vec2i outsideGrid = {-1, -1};

/// What an app gets to know each time it draws: at most one event, and how things stand.
struct Input {
    vanta::Key key = vanta::Key::unsupported; ///< The key that was pressed, if one was.
    bool click = false;
    bool moved = false; ///< The mouse went to another cell.
    int wheel = 0;      ///< Positive is up.

    vanta::vec2i mouse = outsideGrid; ///< Column and row.
    double timeInApp = 0;             ///< Seconds for which the app has been shown on an open console.
    double idleTime = 0;              ///< Seconds since the last event.
    bool open = false;

    /// In a list that gives two rows to each item, the item that this click or move points at, or -1.
    int itemPointedAt(vanta::box2i list) const {
        return (click || moved) && list.contains(mouse) ? (mouse.y - list.min.y) / 2 : -1;
    }
};

enum class AppId { boot, mainMenu, presets };

struct MenuItem {
    std::string_view text; ///< With "←" in front, the left arrow key chooses it instead of the right one.
    std::string_view description; ///< Markup for the hint line.
};

struct ScrollBarResult {
    enum class Action { none, up, down, track };

    Action action = Action::none;
    float value = 0; ///< Where the track was clicked, from 0 to 1.
};

/// The console OS, as its apps see it.
class ICorvexOSAPI {
public:
    // The stack of apps, of which the top one runs.

    /// Pushes an app, unless it is on top already.
    virtual void showApp(AppId app) = 0;
    /// Replaces the top app.
    virtual void closeAndShowApp(AppId app) = 0;
    /// Pops the top app, unless it is the only one.
    virtual void closeApp() = 0;
    /// Closes the console once the event has been handled.
    virtual void switchViewToPlugin() = 0;
    /// Lets more of the editor show through for this much longer.
    virtual void showPluginBriefly(double seconds) = 0;

    virtual vanta::UIContext& uiContext() = 0;
    virtual vanta::Client& getClient() = 0;

    // Controls. Each draws itself and reacts to the input in one call.

    /// Prints markup on the hint line.
    virtual void hint(GT_Console& console, std::string_view markup) = 0;
    /// The standard frame, with or without a line above the hint.
    virtual void stdbox(GT_Console& console, bool line) = 0;
    /// Prints the selection's arrow, which blinks while the user does nothing.
    virtual void showArrow(GT_Console& console, const Input& input, bool left) = 0;
    /// Returns the index of the item that the input chooses, or -1.
    virtual int menu(GT_Console& console, const Input& input, int& selected, int x, int y,
                     std::span<const MenuItem> items) = 0;
    /// Takes the rows from `top` up to but excluding `bottom`. `position` is from 0 to 1.
    virtual ScrollBarResult vertScrollBar(GT_Console& console, const Input& input, int x, int top, int bottom,
                                          float position) = 0;

protected:
    ~ICorvexOSAPI() = default;
};

/// An app in immediate mode: it keeps next to no state, and draws its whole screen for every event and tick.
class CorvexOSApp : vanta::Pinned {
public:
    explicit CorvexOSApp(ICorvexOSAPI& os) : os_(os) {}
    virtual ~CorvexOSApp() = default;

    /// For an app's own preparations. The OS leaves calling it to the app's owner.
    virtual void launch() {}
    /// Reacts to the input and draws on a console that has just been cleared.
    virtual void execute(GT_Console& console, const Input& input) = 0;

protected:
    ICorvexOSAPI& os() const { return os_; }

private:
    ICorvexOSAPI& os_;
};

} // namespace corvex
