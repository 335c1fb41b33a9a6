/*
 * Lets the user scroll through the presets and load one. Each run first applies the wheel, key and
 * mouse to the selection and the scroll offset, and then draws the window from them. Scrolling
 * goes through scrollTo, which keeps the offset in range, while keys and mouse meet in select and
 * activateSelection. The scroll bar is the exception to the order, as it reacts while it is drawn.
 */
#include "corvex/os/app_presets.h"

#include "vanta/client/client.h"
#include "vanta/core/text.h"

#include <algorithm>
#include <cstdio>

namespace corvex {
namespace {

namespace ink = glyphterm::ink;
using vanta::Key;

constexpr int visibleRows = 6;
constexpr vanta::box2i listArea = vanta::box2i::rectangle(2, 4, 23, 2 * visibleRows);
constexpr int scrollBarColumn = 30;
/// A name starts after the arrow and ends before the scroll bar.
constexpr int maxNameBytes = scrollBarColumn - listArea.min.x - 2;
constexpr double seeThroughSeconds = 0.5;

/// Loads a preset and reports each parameter that it changes as an edit. The host did not ask for the preset,
/// and would otherwise go on showing, saving and restoring the old values.
void loadPresetAsEdit(vanta::Client& client, int index) {
    // The old values have to be noted before the load overwrites them, since they alone tell which
    // parameters it changed.
    vanta::Vec<double> before;
    for (int i = 0; i < client.numParams(); ++i)
        before.pushBack(client.param(i).getPlain());

    client.presetBank().loadPresetFromHost(index);

    for (int i = 0; i < client.numParams(); ++i) {
        vanta::Parameter& parameter = client.param(i);
        const double loaded = parameter.getPlain();
        if (loaded == before[i])
            continue;
        // The parameter holds this value already. Setting it once more between begin and end is
        // what makes the change an edit.
        parameter.beginParamEdit();
        parameter.setPlainFromGUI(loaded);
        parameter.endParamEdit();
    }
}

} // namespace

void AppPresets::execute(GT_Console& console, const Input& input) {
    // The first run selects the current preset, or row 1 if there is none, and brings its
    // neighbours into view as well.
    if (selected_ < 0) {
        selected_ = std::max(1, currentRow());
        reveal(selected_ - 1, selected_ + 1);
    }
    // A wheel turned up is positive and lowers the offset. This runs without a wheel event too, so
    // the offset is fitted again if the number of presets has changed.
    scrollTo(offset_ - input.wheel);
    handleKey(input.key);
    handleMouse(input);

    drawHeader(console);
    // With 2 presets there are 4 rows and the offset is -2. The loop then draws rows 0 to 3, and
    // drawRow puts them in the window's lower four places.
    for (int row = std::max(0, offset_); row < std::min(rowCount(), offset_ + visibleRows); ++row)
        drawRow(console, input, row);
    if (offset_ < maxOffset()) {
        console.setCursor(listArea.min.x + 2, listArea.max.y);
        console.printMarkup("<orange><on_black>...</on_black></orange>");
    }
    // From 7 presets on, maxOffset is at least 3, so runScrollBar never divides by zero. A scroll
    // made here comes after the rows are drawn and shows in the redraw that follows each event.
    if (presetCount() > visibleRows)
        runScrollBar(console, input);
    drawHint(console);
}

int AppPresets::presetCount() const {
    return os().getClient().presetBank().count();
}

// The bank counts from 0 and row 0 is "Back to Menu", hence the 1. An index outside the bank gives
// -1, which equals no row that is drawn.
int AppPresets::currentRow() const {
    const int row = os().getClient().presetBank().current() + 1;
    return isPreset(row) ? row : -1;
}

int AppPresets::maxOffset() const {
    return rowCount() - visibleRows;
}

void AppPresets::scrollTo(int offset) {
    // The upper limit is applied last, so that it wins when it is negative. std::clamp would not
    // do here, as its lower bound may not exceed the upper one.
    offset_ = std::min(std::max(0, offset), maxOffset());
}

// Scrolls no further than needed to show both rows. From offset 0, reveal(7, 7) clamps to between
// 2 and 7 and gives 2, which makes row 7 the last in view. The rows may lie at most 5 apart, or
// the bounds of the clamp would cross.
void AppPresets::reveal(int firstRow, int lastRow) {
    scrollTo(std::clamp(offset_, lastRow - (visibleRows - 1), firstRow));
}

void AppPresets::select(int row) {
    // Wraps around at both ends: with 12 rows, -1 becomes 11 and 12 becomes 0. Adding rowCount
    // first keeps the remainder from being negative.
    selected_ = (row + rowCount()) % rowCount();
    reveal(selected_, selected_);
}

void AppPresets::activateSelection() {
    if (!isPreset(selected_)) {
        // This pops the app, but the current run still goes on to draw the list. The app
        // underneath appears with the next redraw.
        os().closeApp();
        return;
    }
    os().showPluginBriefly(seeThroughSeconds);
    loadPresetAsEdit(os().getClient(), selected_ - 1);
    reveal(selected_ - 1, selected_ + 1);
}

void AppPresets::handleKey(Key key) {
    // The arrow key that activates a row is the one that points the same way as the arrow drawn
    // beside it.
    const Key arrowOfRow = isPreset(selected_) ? Key::rightArrow : Key::leftArrow;
    if (key == Key::upArrow)
        select(selected_ - 1);
    else if (key == Key::downArrow)
        select(selected_ + 1);
    else if (key == Key::enter || key == arrowOfRow)
        activateSelection();
    else if (key == Key::escape)
        os().closeApp();
}

void AppPresets::handleMouse(const Input& input) {
    const int item = input.itemPointedAt(listArea);
    // An offset of -2 leaves two empty places above a short list. Pointing at the first gives -2,
    // which select would otherwise wrap to a row near the end.
    if (item < 0 || offset_ + item < 0)
        return;
    select(offset_ + item);
    if (input.click)
        activateSelection();
}

void AppPresets::drawHeader(GT_Console& console) const {
    char header[64];
    std::snprintf(header, sizeof header, "<lblue>PRESETS <blue>(%d found)</blue></lblue>", presetCount());
    os().stdbox(console, true);
    console.setCursor(2, 2);
    console.printMarkup(header);
}

void AppPresets::drawRow(GT_Console& console, const Input& input, int row) const {
    const int y = listArea.min.y + 2 * (row - offset_);
    console.setCursor(listArea.min.x, y);
    console.setForeground(row == selected_ ? ink::yellow : ink::orange);
    console.setBackground(ink::black);
    if (row == selected_)
        os().showArrow(console, input, !isPreset(row));
    else
        console.print("  ");
    if (!isPreset(row)) {
        console.print("Back to Menu");
        return;
    }

    const bool current = row == currentRow();
    char name[maxNameBytes + 1];
    vanta::copyText(name, os().getClient().presetBank().name(row - 1));
    console.setBackground(current ? ink::blue : ink::black);
    console.print(name);
    if (current) {
        // Comes after the name, so that the mark covers the end of a long one.
        console.setCursor(24, y);
        console.printMarkup("<blue><on_black> CUR</on_black></blue>");
    }
}

void AppPresets::runScrollBar(GT_Console& console, const Input& input) {
    using enum ScrollBarResult::Action;
    const auto range = float(maxOffset());
    const auto [action, value] = os().vertScrollBar(console, input, scrollBarColumn, listArea.min.y - 1,
                                                    listArea.max.y + 1, float(offset_) / range);
    if (action == up)
        scrollTo(offset_ - 1);
    else if (action == down)
        scrollTo(offset_ + 1);
    else if (action == track)
        scrollTo(int(range * value + 0.5f));
}

void AppPresets::drawHint(GT_Console& console) const {
    constexpr const char* keys = "<lblue>↑</lblue>Up <lblue>↓</lblue>Down <lblue>⏎</lblue>";
    char text[128];
    if (isPreset(selected_))
        std::snprintf(text, sizeof text, "%sLoad preset %d/%d", keys, selected_, presetCount());
    else
        std::snprintf(text, sizeof text, "%sBack to menu", keys);
    os().hint(console, text);
}

} // namespace corvex
