#pragma once

#include "corvex/os/application.h"

namespace corvex {

/// A scrolling list of the plug-in's presets, with "Back to Menu" at both ends: row n is preset n - 1.
class AppPresets final : public CorvexOSApp {
public:
    using CorvexOSApp::CorvexOSApp;

    void execute(GT_Console& console, const Input& input) override;

private:
    int presetCount() const;
    int rowCount() const { return presetCount() + 2; }
    bool isPreset(int row) const { return row >= 1 && row <= presetCount(); }
    /// The row of the bank's current preset, or -1.
    int currentRow() const;
    /// Negative for a list shorter than its window, which then sits at the window's bottom.
    int maxOffset() const;

    void scrollTo(int offset);
    void reveal(int firstRow, int lastRow);
    void select(int row);
    void activateSelection();
    void handleKey(vanta::Key key);
    void handleMouse(const Input& input);

    void drawHeader(GT_Console& console) const;
    void drawRow(GT_Console& console, const Input& input, int row) const;
    void runScrollBar(GT_Console& console, const Input& input);
    void drawHint(GT_Console& console) const;

    int selected_ = -1; ///< A row; -1 until the app is first shown.
    int offset_ = 0;    ///< The row at the top of the window.
};

} // namespace corvex
