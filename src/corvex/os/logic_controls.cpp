// The controls that the console OS offers its apps.

#include "corvex/os/logic.h"

#include <algorithm>

namespace corvex {
namespace {

namespace ink = glyphterm::ink;
using vanta::Key;

// The last row inside the frame that `stdbox` draws, whose bottom edge is on row `consoleRows -
// 1`.
constexpr int hintRow = consoleRows - 2;
constexpr int menuWidth = 23;
constexpr double secondsBeforeBlinking = 1;
constexpr std::string_view leftMark = "←";

// The mark decides both which arrow is shown and which key picks the item. It takes three bytes in
// UTF-8, so `menu` cuts it off by `leftMark.size()`.
bool pointsLeft(const MenuItem& item) {
    return item.text.starts_with(leftMark);
}

} // namespace

void CorvexOSLogic::hint(GT_Console& console, std::string_view markup) {
    if (markup.empty())
        return;
    console.setForeground(ink::blue);
    console.setBackground(ink::black);
    console.setCursor(2, hintRow);
    console.printMarkup(markup);
}

void CorvexOSLogic::stdbox(GT_Console& console, bool line) {
    console.setForeground(style_.boxForeground);
    console.setBackground(style_.boxBackground);
    console.box(0, 0, consoleColumns, consoleRows, style_.boxGlyphs);
    if (!line)
        return;
    console.setCursor(1, hintRow - 1);
    for (int x = 1; x < consoleColumns - 1; ++x)
        console.print("─");
}

void CorvexOSLogic::showArrow(GT_Console& console, const Input& input, bool left) {
    const bool blinks = input.open && input.idleTime > secondsBeforeBlinking;
    console.setStyle(blinks ? glyphterm::style::blink : glyphterm::style::plain);
    console.print(left ? "← " : "→ ");
    // Back to plain, or the item text that `menu` prints next would blink too.
    console.setStyle(glyphterm::style::plain);
}

int CorvexOSLogic::menu(GT_Console& console, const Input& input, int& selected, int x, int y,
                        std::span<const MenuItem> items) {
    const int count = int(items.size());
    // An empty menu has to leave here: the steps below divide by `count` and read
    // `items[selected]`.
    if (count == 0)
        return -1;
    // Adding `count` first keeps the dividend from going negative: with 3 items, up from item 0
    // gives (0 + 3 - 1) % 3 = 2.
    if (input.key == Key::upArrow)
        selected = (selected + count - 1) % count;
    else if (input.key == Key::downArrow)
        selected = (selected + 1) % count;
    // Items are two rows apart, hence the height. The pointer is looked at after the keys and so
    // wins over them; a click returns before the menu is drawn.
    if (const int item = input.itemPointedAt(vanta::box2i::rectangle(x, y, menuWidth, 2 * count));
        item >= 0) {
        selected = item;
        if (input.click)
            return item;
    }

    console.pushState();
    console.setBackground(ink::black);
    console.setStyle(glyphterm::style::plain);
    for (int i = 0; i < count; ++i) {
        console.setCursor(x, y + 2 * i);
        console.setForeground(i == selected ? ink::yellow : ink::orange);
        if (i == selected)
            showArrow(console, input, pointsLeft(items[i]));
        else
            console.print("  ");
        console.print(items[i].text.substr(pointsLeft(items[i]) ? leftMark.size() : 0));
    }
    console.popState();
    hint(console, items[selected].description);

    const Key arrow = pointsLeft(items[selected]) ? Key::leftArrow : Key::rightArrow;
    return input.key == Key::enter || input.key == arrow ? selected : -1;
}

ScrollBarResult CorvexOSLogic::vertScrollBar(GT_Console& console, const Input& input, int x, int top,
                                             int bottom, float position) {
    using enum ScrollBarResult::Action;
    // `bottom` is exclusive: with `top` 5 and `bottom` 15, the arrows are on rows 5 and 14, and
    // the track has the 8 rows from 6 to 13.
    const int trackTop = top + 1;
    const int trackRows = bottom - top - 2;

    ScrollBarResult::Action hovered = none;
    if (vanta::box2i(x, top, x + 1, bottom).contains(input.mouse))
        hovered = input.mouse.y == top ? up : (input.mouse.y == bottom - 1 ? down : track);
    const auto drawPart = [&](ScrollBarResult::Action part, int row, char32_t glyph) {
        console.setForeground(part == hovered ? ink::yellow : ink::white);
        console.put(x, row, glyph);
    };

    console.pushState();
    console.setBackground(ink::black);
    console.setForeground(ink::grey);
    for (int i = 0; i < trackRows; ++i)
        console.put(x, trackTop + i, U'░');
    if (trackRows >= 0) {
        drawPart(up, top, U'▲');
        drawPart(down, bottom - 1, U'▼');
    }
    // Rounds to the nearest row: with 8 rows, position 0.5 gives int(0.5 * 7 + 0.5) = 4, the fifth
    // row.
    if (trackRows > 0)
        drawPart(track, trackTop + int(std::clamp(position, 0.0f, 1.0f) * float(trackRows - 1) + 0.5f), U'■');
    console.popState();

    if (!input.click)
        return {};
    // The inverse of placing the thumb: a click on the fifth of 8 rows gives 4 / 7, on the last
    // one 1. `max` avoids a division by zero on a track of one row.
    return {hovered,
            hovered == track ? float(input.mouse.y - trackTop) / float(std::max(1, trackRows - 1)) : 0};
}

} // namespace corvex
