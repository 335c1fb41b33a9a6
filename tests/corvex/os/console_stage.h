#pragma once

#include "corvex/os/console_hint.h"
#include "tests/glyphterm/grid_text.h"
#include "tests/support/editor_harness.h"

namespace testing_support {

/// Three parameters. Preset n sets the first to n / 32 and the last to whether n is odd.
class PresetClient : public ParameterClient {
public:
    explicit PresetClient(int presetCount)
        : ParameterClient(mallocNew<LinearFloatParameter>(0, "Number", "", 0, 32, 0, 2),
                          mallocNew<LinearFloatParameter>(1, "Constant", "", 0, 1, 0, 2),
                          mallocNew<BoolParameter>(2, "Odd", false)),
          presetCount_(presetCount) {}

private:
    PluginInfo buildPluginInfo() const override {
        return {.pluginName = "Quorel 2", .publicVersion = {2, 0, 13}, .hasGUI = true};
    }
    Vec<Preset> buildPresets() const override {
        Vec<Preset> presets;
        for (int n = 0; n < presetCount_; ++n)
            presets.pushBack({"Sound " + std::to_string(n), {float(n) / 32, 0, float(n % 2)}, {}});
        return presets;
    }

    int presetCount_;
};

/// An editor with nothing but a console and its button, set up as the product does it.
class ConsoleEditor : public PlainEditor {
public:
    static constexpr float scales[] = {0.75f, 1, 1.5f, 2.5f};

    explicit ConsoleEditor(Client& client)
        : PlainEditor(SizeConstraints::discreteScales({930, 600}, scales)),
          console(addChild<corvex::UICorvexConsole>(client, 8, 8)),
          button(addChild<corvex::UICorvexConsoleHint>(console)) {
        console.theme = 15;
        console.boxForeground = 10;
    }

    void reflow() override {
        button.setPosition(box2i::rectangle(8, 8, 48, 48));
        console.setUIScale(float(width()) / 930);
    }

    corvex::UICorvexConsole& console;
    corvex::UICorvexConsoleHint& button;
};

struct ConsoleParts {
    Owned<PresetClient> client;
    ConsoleEditor editor{*client};
};

class ConsoleStage : public ConsoleParts, public EditorHarness {
public:
    explicit ConsoleStage(int presetCount = 25)
        : ConsoleParts{makeClient<PresetClient>(presetCount)}, EditorHarness(editor, *client) {}

    /// A pixel of a cell at the default size, where the grid is enlarged three times and centred.
    static vec2i at(int column, int row) { return {81 + 24 * column + 12, 60 + 24 * row + 12}; }

    bool isOpen() const { return editor.console.visible(); }
    const glyphterm::GT_Cell& cell(int column, int row) const {
        return editor.console.grid().cell(column, row);
    }
    /// Between the frame's left margin and the scroll bar.
    std::string line(int row) const { return rowText(editor.console.grid(), row, 2, 30); }

    void toggle() {
        click(centerOf(editor.button));
        frame();
    }
    void openMenu() {
        toggle();
        type(Key::escape);
    }
    void openBrowser() {
        openMenu();
        type(Key::enter);
    }
    void typeTimes(Key key, int count) {
        for (int i = 0; i < count; ++i)
            type(key);
    }
};

} // namespace testing_support
