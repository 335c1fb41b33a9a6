/*
 * Reads marked-up text token by token and turns it into calls on the console. `interpret` keeps
 * the unread text in `rest_`, and `readToken` chooses a reader by the first character. Tags act
 * through the console's stack of states, which `enter` pushes and a closing tag pops.
 */
#include "glyphterm/markup.h"

#include "glyphterm/console.h"

#include <algorithm>
#include <iterator>

namespace glyphterm {
namespace {

constexpr std::string_view colorNames[paletteSize] = {
    "black", "red",  "green",  "orange", "blue",  "magenta",  "cyan",  "lgrey",
    "grey",  "lred", "lgreen", "yellow", "lblue", "lmagenta", "lcyan", "white",
};

constexpr std::string_view backgroundPrefix = "on_";

constexpr struct {
    std::string_view name;
    std::uint8_t bit;
} styleTags[] = {
    {"b", style::bold},      {"strong", style::bold}, {"u", style::underline},
    {"blink", style::blink}, {"shiny", style::shiny},
};

constexpr struct {
    std::string_view name;
    std::string_view text;
} entities[] = {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}};

} // namespace

void CCLInterpreter::interpret(std::string_view text) {
    rest_ = text;
    while (!rest_.empty() && readToken()) {
    }
}

bool CCLInterpreter::readToken() {
    if (skip('&'))
        return readEntity();
    if (skip('<'))
        return readTag();
    // Without a further token `find_first_of` gives `npos`, and `take` then returns all that is
    // left.
    console_.print(take(rest_.find_first_of("<&")));
    return true;
}

bool CCLInterpreter::readEntity() {
    const std::string_view name = take(rest_.find(';'));
    const auto* entity = std::ranges::find_if(entities, [name](const auto& e) { return e.name == name; });
    // "&lt" at the end of the text has a known name but no semicolon, so it is malformed and
    // prints nothing.
    if (entity == std::end(entities) || !skip(';'))
        return false;
    console_.print(entity->text);
    return true;
}

bool CCLInterpreter::readTag() {
    const bool closing = skip('/');
    const std::string_view name = take(rest_.find_first_of("/>"));
    // A self-closing tag such as `<red/>` enters and leaves its level at once.
    if (!closing && skip('/')) {
        skip('>');
        enter(name);
        console_.popState();
        return true;
    }
    if (!skip('>'))
        return false;
    if (closing)
        console_.popState();
    else
        enter(name);
    return true;
}

bool CCLInterpreter::skip(char character) {
    const bool found = rest_.starts_with(character);
    if (found)
        rest_.remove_prefix(1);
    return found;
}

std::string_view CCLInterpreter::take(std::size_t length) {
    const std::string_view front = rest_.substr(0, length);
    rest_.remove_prefix(front.size());
    return front;
}

void CCLInterpreter::enter(std::string_view tag) {
    // Unknown names push a level too, because their closing tag will pop one.
    console_.pushState();
    for (const auto& [name, bit] : styleTags)
        if (tag == name)
            console_.setStyle(console_.state().style | bit);

    // "on_blue" is looked up as "blue" and sets background 4; "blue" alone sets foreground 4.
    const bool background = tag.starts_with(backgroundPrefix);
    const auto* color = std::ranges::find(colorNames, tag.substr(background ? backgroundPrefix.size() : 0));
    if (color == std::end(colorNames))
        return;
    const int index = int(color - colorNames);
    if (background)
        console_.setBackground(index);
    else
        console_.setForeground(index);
}

} // namespace glyphterm
