// Renders the editor to a PNG without a display, for work on its art and for the README.

#include "quorel/gui/layout.h"
#include "tests/support/quorel_stage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace quorel;
using testing_support::QuorelStage;

constexpr const char* usage = R"(usage: editor_shot OUT.png [STEP VALUE]...
The steps are taken in order:
  --mode N         pan mode 0 to 16
  --scale X        0.75 to 2.5, in eighths
  --set INDEX=X    a parameter, in its own units; 0=0 switches the plug-in off
  --open WHAT      modes, or a page of the console: boot, menu or presets
  --hover WHERE    move the pointer to a widget's id, or to X,Y at a scale of 1
  --press WHERE    hold the button down there
  --click WHERE    click there
)";

// Each step returns whether it understood its value.

bool set(QuorelStage& stage, const std::string& assignment) {
    int index = 0;
    double value = 0;
    // Both numbers must parse, and the index is checked before it is cast to a `ParameterIndex`.
    if (std::sscanf(assignment.c_str(), "%d=%lf", &index, &value) != 2 ||
        !stage.client->isValidParamIndex(index))
        return false;
    stage.automate(ParameterIndex(index), value);
    return true;
}

// Reaches a page the way a user would, by clicks and keys. The console starts with its boot page,
// so the menu needs two seconds of play first, and the presets need Enter on top of that. An
// unknown page is refused only after the click.
bool open(QuorelStage& stage, std::string_view page) {
    constexpr double bootSeconds = 2;
    stage.click(stage.centerOf(page == "modes" ? "modeDisplay" : "_consoleHint"));
    stage.leaveWindow();
    if (page == "modes" || page == "boot")
        return true;
    stage.play(bootSeconds);
    return page == "presets" ? stage.type(vanta::Key::enter) : page == "menu";
}

// An element's id is tried first, then a pair of numbers. These are in design units: at a scale of
// 2, "100,50" becomes 200,100.
bool point(QuorelStage& stage, std::string_view action, const std::string& where) {
    vanta::vec2i at;
    if (stage.editor.getElementById(where))
        at = stage.centerOf(where);
    else if (std::sscanf(where.c_str(), "%d,%d", &at.x, &at.y) == 2)
        at = at * stage.editor.width() / designSize.x;
    else
        return false;

    stage.moveTo(at);
    if (action == "--press")
        stage.press(at);
    else if (action == "--click")
        stage.click(at);
    // This is also where an unknown step ends up, since `take` passes on whatever it does not
    // recognise.
    return action == "--hover" || action == "--press" || action == "--click";
}

// `--mode 3` becomes an assignment to the pan mode's parameter and so shares the check in `set`.
// For `--scale`, text that is no number reads as 0, and `setScale` decides whether to accept it.
bool take(QuorelStage& stage, std::string_view step, const std::string& value) {
    if (step == "--mode")
        return set(stage, std::to_string(paramPanMode) + "=" + value);
    if (step == "--scale")
        return stage.setScale(std::atof(value.c_str()));
    if (step == "--set")
        return set(stage, value);
    return step == "--open" ? open(stage, value) : point(stage, step, value);
}

} // namespace

int main(int argc, char** argv) {
    QuorelStage stage;
    // The program's name, the output and pairs of step and value make an even count: `OUT.png
    // --mode 3` gives 4. The dash test catches a forgotten file name.
    bool understood = argc >= 2 && argc % 2 == 0 && argv[1][0] != '-';
    // Stops at the first step that fails; nothing is saved then.
    for (int next = 2; understood && next < argc; next += 2)
        understood = take(stage, argv[next], argv[next + 1]);
    if (!understood) {
        std::fputs(usage, stderr);
        return 2;
    }
    stage.play(0.5); // So that the meter and the phase display have something to show.
    // A failed write exits with 1, unlike the 2 for wrong usage.
    if (!stage.savePNG(argv[1])) {
        std::fprintf(stderr, "editor_shot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
