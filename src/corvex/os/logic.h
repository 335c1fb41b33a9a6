#pragma once

#include "corvex/os/app_boot.h"
#include "corvex/os/app_main_menu.h"
#include "corvex/os/app_presets.h"
#include "corvex/os/console_style.h"

#include <array>

namespace corvex {

/// The console OS: runs the app on top of its stack, clearing and redrawing the whole grid for every event
/// and tick. `mouse` is a column and a row, or `outsideGrid`. Its owner makes one call at a time.
class CorvexOSLogic final : public ICorvexOSAPI {
public:
    /// What is passed by reference outlives the logic.
    CorvexOSLogic(vanta::UIContext& context, vanta::Client& client, const ConsoleStyle& style,
                  int bootArtIndex, int menuArtIndex);

    bool isOpen() const { return open_; }
    void setOpen(bool open);
    /// Whether an app has asked for the console to close since it was opened.
    bool wantsPluginView() const { return wantsPluginView_; }

    /// Lets `dt` seconds pass and draws.
    void update(GT_Console& console, double dt, vanta::vec2i mouse);
    /// Draws with the event, for the app to react, and again without it, to show the result.
    void handleEvent(GT_Console& console, const Input& event);
    /// Draws without an event.
    void redraw(GT_Console& console, vanta::vec2i mouse) { draw(console, {.mouse = mouse}); }

    void showApp(AppId app) override;
    void closeAndShowApp(AppId app) override;
    void closeApp() override;
    void switchViewToPlugin() override { wantsPluginView_ = true; }
    void showPluginBriefly(double seconds) override { seeThroughLeft_ += seconds; }
    vanta::UIContext& uiContext() override { return context_; }
    vanta::Client& getClient() override { return client_; }

    void hint(GT_Console& console, std::string_view markup) override;
    void stdbox(GT_Console& console, bool line) override;
    void showArrow(GT_Console& console, const Input& input, bool left) override;
    int menu(GT_Console& console, const Input& input, int& selected, int x, int y,
             std::span<const MenuItem> items) override;
    ScrollBarResult vertScrollBar(GT_Console& console, const Input& input, int x, int top, int bottom,
                                  float position) override;

private:
    /// Completes the input with the times and the open flag.
    void draw(GT_Console& console, Input input);
    AppId& topApp() { return stack_[depth_ - 1]; }

    vanta::UIContext& context_;
    vanta::Client& client_;
    const ConsoleStyle& style_;

    bool open_ = false;
    bool wantsPluginView_ = false;
    double timeInApp_ = 0;
    double idleTime_ = 0;
    double seeThroughLeft_ = 0; ///< Seconds.

    std::array<AppId, 32> stack_{AppId::boot};
    std::size_t depth_ = 1;
    AppBootSequence boot_;
    AppMainMenu mainMenu_;
    AppPresets presets_;
};

} // namespace corvex
