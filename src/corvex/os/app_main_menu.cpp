/*
 * Draws the main menu and acts on its choice in the same call: it opens the preset list, requests
 * the default UI size or asks for the console to close. The heading above the menu shows the
 * product's title or, without one, the plug-in's name. The selection is the one thing it remembers
 * between calls.
 */
#include "corvex/os/app_main_menu.h"

#include "corvex/os/art.h"
#include "vanta/client/client.h"
#include "vanta/core/text.h"
#include "vanta/gui/context.h"

#include <cstdio>

namespace corvex {
namespace {

namespace ink = glyphterm::ink;

// The order has to match that of items, because execute compares these values with the index that
// menu returns.
enum Choice { presets, resetSize, leave };

constexpr MenuItem items[] = {
    {"Presets", "<lblue>↑</lblue>Up <lblue>↓</lblue>Down <lblue>⏎</lblue>Browse presets"},
    {"Reset UI Size", "<lblue>↑</lblue>Up <lblue>↓</lblue>Down <lblue>⏎</lblue>100% Size"},
    {"←Exit", "<lblue>↑</lblue>Up <lblue>↓</lblue>Down <lblue>⏎</lblue>Exit to plug-in"},
};

/// The name and the version are cut to 15 bytes.
using Heading = std::array<char, 16>;

} // namespace

void AppMainMenu::execute(GT_Console& console, const Input& input) {
    console.printXP(art::menuPicture(artIndex_));
    os().stdbox(console, true);
    printProduct(console);

    // A result of -1 matches no choice, so nothing happens unless Escape was pressed, which does
    // the same as the exit item.
    const int choice = os().menu(console, input, selected_, 7, 8, items);
    if (choice == presets) {
        os().showApp(AppId::presets);
    } else if (choice == resetSize) {
        vanta::UIContext& context = os().uiContext();
        context.requestUIResize(context.getDefaultUIWidth(), context.getDefaultUIHeight());
    } else if (choice == leave || input.key == vanta::Key::escape) {
        os().switchViewToPlugin();
    }
}

void AppMainMenu::printProduct(GT_Console& console) const {
    const vanta::PluginInfo& info = os().getClient().info();

    Heading name{};
    vanta::copyText(name, title_.empty() ? info.pluginName : std::string_view(title_));
    // Capitals are for the plug-in's name alone: a title is markup, and its tags would be changed
    // too. Bytes outside a to z, such as the zeros at the end, stay as they are.
    if (title_.empty())
        for (char& letter : name)
            letter = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
    console.setForeground(ink::lblue);
    console.setCursor(2, 2);
    console.printMarkup(name.data());

    Heading version{};
    const auto [major, minor, patch] = info.publicVersion;
    std::snprintf(version.data(), version.size(), "%d.%d.%d", major, minor, patch);
    console.setForeground(ink::blue);
    console.setCursor(2, 3);
    console.print("v");
    console.print(version.data());
}

} // namespace corvex
