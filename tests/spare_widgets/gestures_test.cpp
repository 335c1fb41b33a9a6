/*
 * Plays scripted gestures on the widgets of a SpareEditor and checks what they do to parameters,
 * host and picture. Small factory functions return closures that replay a click, stroke, wheel
 * turn or host change relative to a widget's corner, and the rows of one table string them
 * together. The first test runs a row on a new editor and compares plain values and recorded host
 * calls with the row. The second plays the whole table on a single editor, draws after each step,
 * and compares with a full redraw wherever the widget name changes.
 */
#include "tests/spare_widgets/spare_editor.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace testing_support;

/// One thing that the user or the host does. `origin` is the top left of the widget under test.
using Step = std::function<void(SpareEditor& editor, vec2i origin)>;

// The step runs long after this function has returned, so the lambda copies its arguments;
// captures by reference would dangle. The same holds for the factories below.
Step click(vec2i at, MouseButton button = MouseButton::left) {
    return [=](SpareEditor& editor, vec2i origin) { editor.click(origin + at, button); };
}
Step doubleClick(vec2i at) {
    return [=](SpareEditor& editor, vec2i origin) { editor.doubleClick(origin + at); };
}
// `by` is an offset from `from`, whereas stroke() takes positions. The rows about slow drags pass
// as many motions as pixels, for instance 30 over {0, -30}, so that one motion is worth far less
// than one value of an integer parameter.
Step drag(vec2i from, vec2i by, int motions = 4) {
    return [=](SpareEditor& editor, vec2i origin) { editor.drag(origin + from, by, motions); };
}
/// Presses at the first point, visits the others and releases.
Step stroke(std::vector<vec2i> points, MouseButton button = MouseButton::left) {
    // Needs at least one point: front() of an empty vector is undefined.
    return [=](SpareEditor& editor, vec2i origin) {
        editor.press(origin + points.front(), button);
        // Skips the point that was pressed. With a single point the span is empty, which leaves a
        // press and a release without motion.
        for (const vec2i point : std::span(points).subspan(1))
            editor.moveTo(origin + point);
        editor.release(button);
    };
}
// The sign alone does not say which way a value goes: one notch up takes the integer slider from 3
// to 4, while three notches up take the raw fader from 0.5 down to 0.4.
Step wheel(vec2i at, int notches) {
    return [=](SpareEditor& editor, vec2i origin) { editor.wheel(origin + at, notches); };
}
/// For all later steps.
Step hold(bool MouseState::* modifier) {
    // No step lets go of the key again. A row that begins with `ctrl` has it down to its end, and
    // the redraw test clears the modifiers before the next row.
    return [=](SpareEditor& editor, vec2i) { editor.modifiers.*modifier = true; };
}
// Acts as the host, not as a gesture, so the expected calls leave it out: a raw slider row that
// automates power first lists calls for parameter 0 alone.
Step automate(SpareParam parameter, double plain) {
    return [=](SpareEditor& editor, vec2i) { editor.setFromHost(parameter, plain); };
}

// These constants have to stay above the table. Objects of one source file are initialised from
// top to bottom, and the table copies them; further down they would still be empty functions at
// that moment.
const Step alt = hold(&MouseState::altPressed);
const Step ctrl = hold(&MouseState::ctrlPressed);
const Step shift = hold(&MouseState::shiftPressed);

// One row of the table, which both tests share.
struct Case {
    // The caption under which SpareEditor placed the widget; it has to match exactly. Neighbouring
    // rows with equal captions form the run after which the redraw test compares.
    const char* widget;
    // Read for the failure message alone.
    const char* behaviour;
    // Played in order on one editor. Clicks and drags can differ in scale: the raw fader is 100
    // wide with a track of 80 from x 10, so a press at 26 jumps to 16 / 80 = 0.2, and dragging 12
    // pixels adds 12 / 100, which gives 0.32.
    std::vector<Step> steps;
    // The numbers are picked to tell rules apart. On the slider 100 pixels span the range, so
    // going from 50 to 110 ends at 0; coming back from 130 to 115 would add 0.15 if motions were
    // just summed, but the row expects 0.
    std::map<int, double> reached; ///< Plain values; all other parameters are at their defaults.
    // Compared as a whole string, so order counts. The number is the parameter's index, and an
    // empty string demands that the host hears nothing. A jump and the drag after it on one
    // parameter appear as a single set.
    const char* hostCalls;
};

// clang-format off
const Case cases[] = {
    // The framework's stock widgets.
    {"slider", "a drag up raises", {drag({20, 50}, {0, -20})}, {{level, 0.7}}, "begin 0, set 0, end 0"},
    {"slider", "a drag past the end is held until it is back", {stroke({{20, 50}, {20, 110}, {20, 130}, {20, 115}})}, {{level, 0}}, "begin 0, set 0, end 0"},
    {"slider", "a click clears that stop", {stroke({{20, 10}, {20, 70}}), drag({20, 95}, {0, -10})}, {{level, 0.1}}, "begin 0, set 0, end 0, begin 0, set 0, end 0"},
    {"slider", "Ctrl makes the wheel fine", {ctrl, wheel({20, 50}, 3)}, {{level, 0.51}}, "begin 0, set 0, end 0"},
    {"slider", "an Alt drag holds the default", {automate(level, 0.9), alt, drag({20, 50}, {0, -20})}, {}, "begin 0, set 0, end 0"},
    {"integer slider", "a slow drag adds up", {drag({20, 60}, {0, -30}, 30)}, {{voices, 4}}, "begin 2, set 2, end 2"},
    {"integer slider", "a notch up is one value", {wheel({20, 50}, 1)}, {{voices, 4}}, "begin 2, set 2, end 2"},
    {"integer slider", "a notch down is one value", {wheel({20, 50}, -1)}, {{voices, 2}}, "begin 2, set 2, end 2"},
    {"switch", "a click toggles", {click({20, 30})}, {{power, 1}}, "begin 3, set 3, end 3"},
    {"switch", "so does the wheel, either way", {wheel({20, 30}, -2)}, {{power, 1}}, "begin 3, set 3, end 3"},
    {"switch", "an Alt click resets", {alt, click({20, 30})}, {}, "begin 3, set 3, end 3"},
    {"integer switch", "off is as near to 0 as the range allows", {automate(voices, 5), click({20, 20})}, {{voices, 2}}, "begin 2, set 2, end 2"},
    {"text box", "a click edits no parameter", {click({50, 15})}, {}, ""},
    {"image switch", "each click of a double one toggles", {click({20, 20}), doubleClick({20, 20})}, {{solo, 1}}, "begin 4, set 4, end 4, begin 4, set 4, end 4, begin 4, set 4, end 4"},
    {"image switch", "it has no wheel", {wheel({20, 20}, 1)}, {}, ""},
    {"film slider", "its length is a quarter of the range", {drag({15, 90}, {0, -80})}, {{level, 0.7}}, "begin 0, set 0, end 0"},
    {"film slider", "a double click resets", {automate(level, 0.1), doubleClick({15, 50})}, {}, "begin 0, end 0, begin 0, set 0, end 0"},
    {"sideways film", "a drag to the right raises", {drag({10, 15}, {40, 8})}, {{pan, 20}}, "begin 1, set 1, end 1"},
    {"film knob", "a slow drag adds up", {drag({30, 25}, {0, 60}, 60)}, {{voices, 2}}, "begin 2, set 2, end 2"},
    {"film knob", "a notch is one value", {wheel({30, 25}, 1)}, {{voices, 4}}, "begin 2, set 2, end 2"},
    {"film knob", "a corner is not on the disc", {drag({6, 4}, {0, 60})}, {}, ""},
    {"disabled knob", "neither drag nor wheel moves it", {drag({25, 25}, {0, -40}), wheel({25, 25}, 1)}, {}, "begin 0, end 0"},

    // The maker's widgets.
    {"xy pad", "a click turns the section on, and moves the point", {click({22, 13})}, {{level, 0.2}, {pan, 80}, {power, 1}},
     "begin 3, set 3, end 3, begin 0, begin 1, set 1, set 0, end 0, end 1"},
    {"xy pad", "a drag stops at the edges", {automate(power, 1), stroke({{49, 49}, {200, 200}})},
     {{level, 1}, {pan, -100}, {power, 1}}, "begin 0, begin 1, set 1, set 0, set 1, set 0, end 0, end 1"},
    {"xy pad", "Shift drags finely", {automate(power, 1), shift, stroke({{49, 49}, {148, -50}})},
     {{level, 0.7}, {pan, 20}, {power, 1}}, "begin 0, begin 1, set 1, set 0, set 1, set 0, end 0, end 1"},
    {"xy pad", "the right button locks x", {automate(power, 1), stroke({{4, 4}, {94, 22}}, MouseButton::right)},
     {{pan, 60}, {power, 1}}, "begin 0, begin 1, set 1, end 0, end 1"},
    {"xy pad", "and with Ctrl y", {automate(power, 1), ctrl, stroke({{4, 4}, {85, 22}}, MouseButton::right)},
     {{level, 0.9}, {power, 1}}, "begin 0, begin 1, set 0, end 0, end 1"},
    {"xy pad", "Alt resets and holds", {automate(power, 1), automate(level, 1), automate(pan, 9), alt, drag({9, 9}, {20, 20})},
     {{power, 1}}, "begin 0, begin 1, set 1, set 0, end 0, end 1"},

    {"value label", "a drag", {drag({50, 20}, {0, -10})}, {{pan, 50}}, "begin 1, set 1, end 1"},
    {"value label", "the wheel", {wheel({50, 20}, -3)}, {{pan, -20}}, "begin 1, set 1, end 1"},
    {"value label", "Alt resets", {automate(pan, 70), alt, click({50, 20})}, {}, "begin 1, set 1, end 1"},
    {"value label", "a click clears the stop of the last drag", {stroke({{50, 5}, {50, 30}}), stroke({{50, 39}, {50, 35}})},
     {{pan, -80}}, "begin 1, set 1, end 1, begin 1, set 1, end 1"},

    {"raw slider", "a click near the handle only turns the section on", {click({10, 39})}, {{power, 1}},
     "begin 3, set 3, end 3, begin 0, end 0"},
    {"raw slider", "a click further off jumps, and drags from there", {automate(power, 1), drag({10, 34}, {0, -10})},
     {{level, 0.8}, {power, 1}}, "begin 0, set 0, end 0"},
    {"raw slider", "the value waits at its stop", {automate(power, 1), stroke({{10, 50}, {10, 100}, {10, 140}, {10, 110}})},
     {{level, 0}, {power, 1}}, "begin 0, set 0, end 0"},
    {"raw slider", "a click clears that stop", {automate(power, 1), automate(level, 0.1), stroke({{10, 80}, {10, 90}}),
     stroke({{10, 99}, {10, 94}})}, {{level, 0.05}, {power, 1}}, "begin 0, set 0, end 0, begin 0, set 0, end 0"},
    {"raw slider", "a double click resets", {automate(power, 1), doubleClick({10, 10})}, {{power, 1}},
     "begin 0, set 0, end 0, begin 0, set 0, end 0"},
    {"raw slider", "the fine wheel", {ctrl, wheel({10, 50}, 3)}, {{level, 0.51}}, "begin 0, set 0, end 0"},

    {"raw fader", "a jump, and a drag to the right", {drag({26, 10}, {12, 0})}, {{level, 0.32}}, "begin 0, set 0, end 0"},
    {"raw fader", "the wheel lowers upwards", {wheel({50, 10}, 3)}, {{level, 0.4}}, "begin 0, set 0, end 0"},

    {"radio buttons", "a click", {click({40, 45})}, {{voices, 4}}, "begin 2, set 2, end 2"},
    {"radio buttons", "below the last row", {click({40, 81})}, {}, ""},
    {"radio buttons", "the wheel moves by one", {wheel({9, 9}, -3)}, {{voices, 4}}, "begin 2, set 2, end 2"},
    {"radio buttons", "and wraps", {automate(voices, 2), wheel({9, 9}, 1)}, {{voices, 5}}, "begin 2, set 2, end 2"},

    {"clickable value", "a click", {click({1, 1})}, {{pan, 40}}, "begin 1, set 1, end 1"},

    {"cond switch", "a click meets both conditions", {click({20, 30})}, {{solo, 1}, {power, 1}, {voices, 4}},
     "begin 4, set 4, begin 3, set 3, end 3, begin 2, set 2, end 2, end 4"},
    {"cond switch", "the wheel meets the one that is left", {automate(power, 1), wheel({20, 30}, 1)},
     {{solo, 1}, {power, 1}, {voices, 4}}, "begin 4, set 4, end 4, begin 2, set 2, end 2"},

    {"cond slider", "a drag forces the condition", {drag({20, 50}, {0, -20})}, {{level, 0.7}, {pan, 100}},
     "begin 0, begin 1, set 1, end 1, set 0, end 0"},
    {"cond slider", "and so does the wheel", {wheel({20, 50}, 3)}, {{level, 0.6}, {pan, 100}},
     "begin 0, set 0, end 0, begin 1, set 1, end 1"},

    {"cond LED", "takes no click", {automate(power, 1), click({6, 6})}, {{power, 1}}, ""},

    {"cond knob", "a drag forces the condition", {drag({40, 40}, {0, -32})}, {{level, 0.6}, {power, 1}},
     "begin 3, set 3, end 3, begin 0, set 0, end 0"},
    {"cond knob", "and so does the wheel", {wheel({40, 40}, -3)}, {{level, 0.4}, {power, 1}},
     "begin 0, set 0, end 0, begin 3, set 3, end 3"},
    {"cond knob", "but no click beside the disc", {click({1, 1})}, {}, ""},

    {"push radio", "a click forces the condition first", {click({60, 60})}, {{voices, 5}, {power, 1}},
     "begin 3, set 3, end 3, begin 2, set 2, end 2"},
    {"push radio", "between the buttons", {click({50, 50})}, {}, ""},
    {"push radio", "Alt resets", {automate(power, 1), automate(voices, 5), alt, click({9, 9})}, {{power, 1}},
     "begin 2, set 2, end 2"},
    {"push radio", "the wheel walks the visual order", {wheel({9, 9}, -2)}, {{voices, 5}, {power, 1}},
     "begin 2, set 2, end 2, begin 3, set 3, end 3"},
    {"push radio", "and wraps", {automate(power, 1), automate(voices, 2), wheel({9, 9}, 1)}, {{voices, 4}, {power, 1}},
     "begin 2, set 2, end 2"},

    {"tab bar", "of two buttons, the selected one picks the other", {click({9, 9})}, {{solo, 1}}, "begin 4, set 4, end 4"},
    {"tab bar", "the wheel, in the order of the buttons", {wheel({9, 9}, -1)}, {{solo, 1}}, "begin 4, set 4, end 4"},
};
// clang-format on

/// A gesture may enclose others, but none is left open, and no value is set outside one.
bool isBalanced(const std::string& hostCalls) {
    // Depth of the open gestures by parameter index. An index not met before starts at 0, so a set
    // or end without its begin is noticed.
    std::map<int, int> open;
    std::istringstream words(hostCalls);
    std::string call;
    // Reads a word and a number, then drops the comma; the next extraction skips the blank. At the
    // end of the text the extraction fails and ends the loop, so an empty string runs no round and
    // counts as balanced.
    for (int index = 0; words >> call >> index; words.ignore()) {
        // A begin demands depth 0 and leaves 1; a set or end demands exactly 1. Hence "begin 4,
        // begin 3, end 3, end 4" passes, as the two count separately, while a second begin of 4
        // inside the first fails.
        if (call == "begin" ? open[index]++ != 0 : open[index] != 1)
            return false;
        // The comparison yields 1 for an end and 0 otherwise.
        open[index] -= call == "end";
    }
    // Finds gestures that were begun and not ended, which the loop lets through.
    return std::ranges::all_of(open, [](const auto& entry) { return entry.second == 0; });
}

TEST(SpareControls, ReachTheirValuesInBalancedGestures) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.widget) + ": " + c.behaviour);
        // A new editor for the row, so that values, held keys and the stop of an earlier drag
        // cannot leak into it.
        SpareEditor editor;
        for (const Step& step : c.steps)
            step(editor, editor.widget(c.widget).position().min);

        // Goes through all parameters, not just those in `reached`, so a gesture that also
        // disturbs an unrelated one fails.
        for (int index = 0; index < numSpareParams; ++index) {
            const Parameter& parameter = editor.param(index);
            const double expected =
                c.reached.contains(index) ? c.reached.at(index) : parameter.getPlainDefault();
            // The margin absorbs rounding between pixels, normalized and plain values.
            EXPECT_NEAR(parameter.getPlain(), expected, 1e-4) << parameter.name();
        }
        const std::string calls = editor.host.takeCalls();
        EXPECT_EQ(calls, c.hostCalls);
        // Not implied by the comparison above: if the table itself held an unbalanced sequence and
        // the widget produced it, this would still fail.
        EXPECT_TRUE(isBalanced(calls)) << calls;
    }
}

// A widget that forgets a dirty mark, or paints outside its dirty area, leaves a trace.
TEST(SpareEditor, RedrawsJustWhatAFullRedrawWould) {
    // Shared by all rows, so values left by one row are the starting point of the next. That does
    // no harm, as pictures are compared here and not values.
    SpareEditor editor;
    // Draws everything once, so that the frames after the steps have an earlier picture to update.
    editor.frame();
    for (const Case& c : cases) {
        // Undoes the held keys of the row before, which would otherwise change how later rows
        // behave.
        editor.modifiers = {};
        for (const Step& step : c.steps) {
            step(editor, editor.widget(c.widget).position().min);
            // Lets time pass before drawing, so that animations are caught midway and have to mark
            // what they change.
            editor.tick(0.05);
            editor.frame();
        }
        // The first test keeps `&c + 1` inside the array. `c` has to be a reference, since its
        // address is used, and the string_view makes the comparison one of text instead of
        // pointers. The five slider rows thus lead to one check, after the fifth.
        const bool isWidgetsLast =
            &c == std::end(cases) - 1 || std::string_view(c.widget) != (&c + 1)->widget;
        if (isWidgetsLast) {
            // Accepts a difference of up to 2, which leaves room for rounding.
            EXPECT_LE(editor.differenceFromFullRedraw(), 2) << c.widget;
        }
    }
}

} // namespace
