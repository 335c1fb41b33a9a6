/*
 * Drives a toggle, a dropdown and a level meter with simulated mouse and host actions, then checks
 * the calls the host receives and the pixels each widget paints over `rawGround`. The fixtures
 * derive from `WidgetStage`, so test bodies call `click`, `wheel` or `frame` directly. Values,
 * held modifiers and the mouse position carry over from step to step within a test, so the order
 * of the steps matters. `takeCalls` empties the host's log, so a later check sees only what came
 * after it.
 */
#include "corvex/gui/dropdown.h"
#include "corvex/gui/level_meter.h"
#include "corvex/gui/power_toggle.h"
#include "tests/corvex/gui/stage.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

using namespace corvex;

constexpr RGBA red{255, 0, 0, 255};
constexpr RGBA green{0, 255, 0, 255};
constexpr RGBA blue{0, 0, 255, 255};
constexpr RGBA white{255, 255, 255, 255};

TEST(PowerToggle, TogglesOnEveryClickAndWheelStep) {
    WidgetStage stage({200, 200}, mallocNew<BoolParameter>(0, "On", true));
    const vec2i middle = stage.centerOf(stage.add<UIPowerToggle>({0, 0, 40, 40}, stage.param(0)));
    stage.click(middle);
    stage.click(middle, MouseButton::right);
    stage.wheel(middle, 1);
    stage.wheel(middle, -3);
    stage.wheel(middle, 0);
    stage.modifiers.altPressed = true;
    stage.click(middle);
    // Six actions leave five values: -3 wheel steps toggle once, and 0 steps do nothing. The alt
    // click writes the default, on, although the value is on already.
    EXPECT_EQ(stage.host.automatedValues, (std::vector<float>{0, 1, 0, 1, 1}));
    stage.host.takeCalls();
    stage.click(middle);
    EXPECT_EQ(stage.host.takeCalls(), "begin 0, set 0, end 0");
}

TEST(PowerToggle, DrawsItsSymbolAndTakesAFloatAboveItsMinimumAsOn) {
    ControlStage stage;
    auto& toggle = stage.add<UIPowerToggle>({0, 0, 150, 150}, stage.level);
    toggle.colorOn = red;
    toggle.colorOff = green;
    toggle.colorOffHovered = blue;
    const Picture on = rawPicture(toggle);
    // The ring is centred on (75, 82) with an outer radius of 62, so it spans 13 to 137 across and
    // ends at 144; the stem reaches up to 3.
    EXPECT_EQ(paintedBox(on, rawGround), (box2i{13, 3, 137, 144}));
    for (const vec2i stroke : {vec2i{75, 40}, {22, 82}, {75, 134}, {104, 38}, {46, 38}})
        EXPECT_EQ(on.at(stroke.x, stroke.y), red);
    for (const vec2i gap : {vec2i{75, 100}, {61, 30}, {89, 30}})
        EXPECT_EQ(on.at(gap.x, gap.y), rawGround);

    stage.click({75, 75});
    // The mouse still rests on the toggle, so off shows in its hovered colour until the pointer
    // leaves.
    EXPECT_EQ(rawPicture(toggle).at(75, 40), blue);
    stage.leaveWindow();
    EXPECT_EQ(rawPicture(toggle).at(75, 40), green);
    stage.click({75, 75});
    EXPECT_EQ(stage.host.automatedValues, (std::vector<float>{0, 1}));
}

class Dropdown : public testing::Test, public WidgetStage {
protected:
    static constexpr std::string_view labels[] = {"Low", "Mid"}; // The third value has none.

    // Values 3 to 5 with 4 as the default, so row n stands for value 3 + n.
    Dropdown() : WidgetStage(vec2i{200, 200}, mallocNew<IntegerParameter>(0, "Band", "", 3, 5, 4)) {
        list.menuColor = red;
        list.menuColorCurrent = green;
        list.menuColorSelected = blue;
    }

    /// Of the three rows, and of the two lines left over below them.
    std::vector<RGBA> colors() {
        // Rows are 48 pixels high: 143 is the last line of the third and 144 the first below it.
        const Picture drawn = rawPicture(list);
        return {drawn.at(1, 0), drawn.at(1, 48), drawn.at(1, 143), drawn.at(1, 144)};
    }

    // Must stay declared before `list`, whose initializer uses it.
    IntegerParameter& band = param<IntegerParameter>(0);
    UIDropdown& list = add<UIDropdown>({0, 0, 96, 146}, testFont(), band, labels);
};

TEST_F(Dropdown, OpensOnItsTopRowAndPicksInOneGesture) {
    EXPECT_EQ(colors(), (std::vector{red, rawGround, rawGround, rawGround}));
    Picture label = flatImage(96, 48, red);
    fillText(label, testFont(), "Mid", 13, 0, list.textColor, 48, 24);
    EXPECT_EQ(maxDifference(rawPicture(list).view().cropped(label.bounds()), label), 0);
    // While the list is closed, a click where its second row would be is not taken.
    EXPECT_FALSE(click({10, 60}));
    moveTo({10, 10});
    EXPECT_EQ(colors()[0], green);

    click({10, 10});
    moveTo({10, 100});
    // The row of the current value 4 is green, and the one under the mouse, 100 / 48 = 2, is blue.
    EXPECT_EQ(colors(), (std::vector{red, green, blue, rawGround}));
    EXPECT_EQ(host.takeCalls(), "");
    click({10, 100});
    EXPECT_EQ(host.takeCalls(), "begin 0, set 0, end 0");
    EXPECT_EQ(band.value(), 5);
    EXPECT_FALSE(list.isOpened());

    click({10, 10});
    click({150, 150});
    EXPECT_FALSE(list.isOpened());
    modifiers.altPressed = true;
    click({10, 10});
    EXPECT_FALSE(list.isOpened());
    EXPECT_EQ(band.value(), 4);
    // The alt click resets to 4 without opening. Opening the list and closing it by a click
    // outside added no calls.
    EXPECT_EQ(host.takeCalls(), "begin 0, set 0, end 0");
}

TEST_F(Dropdown, TheWheelMovesOneRowAndWraps) {
    // Only the sign of the steps counts, and each case starts from the value before: 4 goes up to
    // 3, wraps to 5, wraps back to 3, stays there on 0 steps but still sends a gesture, then goes
    // down to 4.
    for (const auto [steps, value] : {std::array{1, 3}, {4, 5}, {-1, 3}, {0, 3}, {-2, 4}}) {
        EXPECT_TRUE(wheel({10, 10}, steps));
        EXPECT_EQ(band.value(), value);
        EXPECT_EQ(host.takeCalls(), "begin 0, set 0, end 0");
    }
}

TEST_F(Dropdown, AnImageGivesEachValueItsBand) {
    constexpr RGBA yellow{255, 255, 0, 255};
    Picture image(48, 72); // Half the size; the top band is transparent.
    image.view().cropped({0, 24, 48, 48}).fill(white);
    image.view().cropped({0, 48, 48, 72}).fill(yellow);
    list.setImage(std::move(image));
    EXPECT_EQ(rawPicture(list).at(48, 24), white);
    click({10, 10});
    const Picture opened = rawPicture(list);
    // The mouse is on the top row, whose blue shows through the transparent band.
    EXPECT_EQ((std::vector{opened.at(48, 24), opened.at(48, 72), opened.at(48, 120)}),
              (std::vector{blue, white, yellow}));
}

class LevelMeter : public testing::Test, public WidgetStage {
protected:
    LevelMeter()
        : WidgetStage(vec2i{200, 200}, mallocNew<GainParameter>(0, "Threshold", "dB", 0, -30, 1, 2)) {}

    /// Two pixels to the decibel, from 0 down to -60.
    UILevelMeter& addMeter(Parameter* threshold = nullptr) {
        auto& meter = add<UILevelMeter>({0, 0, 50, 130}, threshold);
        meter.maxdB = 0;
        meter.mindB = meter.GRmindB = -60;
        // The margin is a share of the width: 0.1 * 50 = 5 pixels at either end, which leaves 120
        // for 60 dB.
        meter.marginVert = 0.1f;
        meter.colorPeak = meter.colorThr = red;
        meter.colorRMS = green;
        meter.colorGR = blue;
        return meter;
    }

    /// The runs of colour down one column, such as ".5 G120 .5".
    static std::string bar(UILevelMeter& meter, int x) {
        const Picture drawn = rawPicture(meter);
        const auto letter = [&](int y) {
            const RGBA pixel = drawn.at(x, y);
            return ".RG?B??W"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
        };
        std::string runs;
        // The pass with y at the height closes the last run; testing that first keeps `letter`
        // from reading below the picture. The inner parentheses build a string before the
        // separator, a plain char pointer, is added.
        for (int start = 0, y = 1; y <= drawn.height(); ++y)
            if (y == drawn.height() || letter(y) != letter(start))
                runs += (runs.empty() ? "" : " ") + (letter(start) + std::to_string(y - start)), start = y;
        return runs;
    }
};

TEST_F(LevelMeter, DrawsEachChannelsLevels) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Peak, RMS and gain reduction are factors. In the second case 0.1 is -20 dB, so red starts at
    // 5 + 40 = 45, and 0.01 is -40 dB, so green starts at 85. Blue hangs from the top. Levels
    // above 0 dB stop at the top; NaN and minus infinity draw nothing.
    const struct {
        UILevelMeter::Levels levels;
        std::string_view bar;
    } cases[] = {
        {{0, 0, 1}, ".130"},
        {{0.1f, 0.01f, 1}, ".45 R40 G40 .5"},
        {{0.01f, 0.01f, 0.1f}, ".5 B40 .40 G40 .5"},
        {{100, 0.1f, 1}, ".5 R40 G80 .5"},
        {{infinity, 3e38f, 1}, ".5 G120 .5"},
        {{NAN, -infinity, 1}, ".130"},
    };
    auto& meter = addMeter();
    for (const auto& c : cases) {
        meter.sendValues(std::array<UILevelMeter::Levels, 3>{{{1, 1, 1}, c.levels, {1, 1, 1}}});
        // The first two channels meet between columns 24 and 25. The third is at full level too,
        // but column 40 stays bare.
        EXPECT_EQ(bar(meter, 24), ".5 G120 .5");
        EXPECT_EQ(bar(meter, 25), c.bar);
        EXPECT_EQ(bar(meter, 40), ".130");
    }
    meter.colorBackground = white;
    EXPECT_EQ(bar(meter, 40), "W130");
    meter.marginHorz = 0.51f;
    EXPECT_EQ(bar(meter, 24), ".130");
}

TEST_F(LevelMeter, MarksItsThresholdAndRedrawsOnlyWhenSomethingMoves) {
    auto& meter = addMeter(&param(0));
    meter.thrSize = 12.0f / 130;
    // The mark is 12 pixels high and centred on row 65 = 5 + 2 * 30, which is -30 dB.
    EXPECT_EQ(bar(meter, 24), ".59 R4 W4 R4 .59");
    // Uses up any redraw still due, so that the next frame can be put down to the parameter.
    frame();
    param(0).setFromHost(0); // Minus infinity.
    EXPECT_FALSE(frame().empty());
    EXPECT_EQ(bar(meter, 24), ".130");

    // 0.50003 lies 0.0005 dB above 0.5, too little for a redraw; 0.5002 lies 0.0035 dB above it,
    // which is enough.
    const struct {
        float peak;
        bool redraws;
    } steps[] = {{0.5f, true}, {0.5f, false}, {0.50003f, false}, {0.5002f, true}};
    for (const auto& step : steps) {
        meter.sendValues(std::array{UILevelMeter::Levels{step.peak, 0.1f}});
        EXPECT_EQ(!frame().empty(), step.redraws) << step.peak;
    }
}

} // namespace
} // namespace testing_support
