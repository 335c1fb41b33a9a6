/*
 * Runs small Wren plugins against real widgets on a 200 by 100 stage and checks what the scripts
 * print and what they do to the C++ side. Each script body is wrapped into a `Plugin` class whose
 * `reflow` is called through `WrenSupport`, and its output is read back from stdout. Tests that
 * need no script state between calls use a fresh `WrenSupport` per run, while the others keep the
 * one in the fixture. In both cases the widgets live on between runs, so property changes add up
 * within a test.
 */
#include "vanta/wren/wren_support.h"

#include "tests/support/editor_harness.h"
#include "vanta/client/parameters.h"
#include "vanta/flatwidgets/window_resizer.h"
#include "vanta/pbrwidgets/image_knob.h"
#include "vanta/pbrwidgets/logo.h"
#include "vanta/wren/stock_exports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace testing_support {
namespace {

/// Has a property of every type.
struct UIProbe : UIElement {
    explicit UIProbe(UIContext& context) : UIElement(context, UIElementFlags::drawsRaw) {}

    // Lets a test observe or react to the layout that a position change causes.
    void reflow() override { onReflow(); }

    std::function<void()> onReflow = [] {};
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    int i32 = 0;
    unsigned u32 = 0;
    float f32 = 0;
    double f64 = 0;
    RGBA tint{1, 2, 3, 4};
};

// Has the same fields as its base but is never described to the scripts, so a lookup must not
// treat it as a `UIProbe`.
struct UIDerivedProbe : UIProbe {
    using UIProbe::UIProbe;
};

// The order of the members sets the property indices that scripts pass to `setProp_`: `flag` is 0
// and `tint` is 9. Reordering them breaks the raw index cases further down.
constexpr auto probeClass =
    describeClass<UIProbe, &UIProbe::flag, &UIProbe::i8, &UIProbe::u8, &UIProbe::i16, &UIProbe::u16,
                  &UIProbe::i32, &UIProbe::u32, &UIProbe::f32, &UIProbe::f64, &UIProbe::tint>(
        "test.probes.UIProbe");

std::string pluginWith(const std::string& body) {
    return "import \"ui\" for UI, UIElement, Point, Size, Rectangle, RGBA\nimport \"widgets\"\n"
           "class Plugin {\n  static reflow() {\n" +
           body + "\n  }\n}\n";
}

/// What a call of the script's `reflow` prints and logs.
std::string outputOfReflow(WrenSupport& scripts) {
    // Errors are logged to stdout as well, so comparing the captured text with "" also proves that
    // the script ran without an error.
    testing::internal::CaptureStdout();
    scripts.callReflow();
    return testing::internal::GetCapturedStdout();
}

class Scripting : public testing::Test {
protected:
    Scripting() { probe.setId("probe"); }

    // Builds a new `WrenSupport` for each call, so script variables and loaded modules do not
    // carry over, but changes to `probe` do. The registration order gives the class indices: the
    // resizer is 0, the probe 1, the knob 2 and the logo 3.
    std::string run(const std::string& body) {
        WrenSupport once(stage.root.context());
        once.registerScriptExports({exports::windowResizer, probeClass, exports::imageKnob, exports::logo});
        once.addModuleSource("plugin", pluginWith(body));
        return outputOfReflow(once);
    }

    // The members depend on each other in this order: `probe` is added to the stage, and `scripts`
    // takes the context of its root. Destruction runs the other way, so the scripts go before the
    // widgets.
    WidgetStage stage{{200, 100}, mallocNew<LinearFloatParameter>(0, "Pan", "", -1.0f, 1.0f, 0.0f, 2)};
    UIProbe& probe = stage.add<UIProbe>({10, 10, 30, 20});
    WrenSupport scripts{stage.root.context()};
};

TEST_F(Scripting, PropertiesAreConvertedToTheirFieldsAndReadBack) {
    // Fractions are cut off, so -2.9 becomes -2. Integers then wrap to the width of the field: 200
    // becomes 200 - 256 = -56, and 65537 becomes 1. Colour channels are clamped instead: 285
    // becomes 255 and -5 becomes 0.
    EXPECT_EQ(run(R"(var p = $"probe".flag(true).i8(200).u8(-1).i16(-2.9).u16(65537).i32(2.9).u32(4e9).f32(3)
        p.f64 = 0.1
        $"probe".tint = RGBA.new(233.7, 285, 193.8, -5)
        System.print([p.flag, p.i8, p.u8, p.i16, p.u16, p.i32, p.u32, p.f32, p.f64, p.tint.r, p.tint.a]))"),
              "[true, -56, 255, -2, 1, 2, 4000000000, 3, 0.1, 233, 0]\n");
    // Checking the fields directly catches a setter and a getter that are wrong in the same way,
    // which the printed values alone would hide.
    EXPECT_EQ(std::tie(probe.flag, probe.i8, probe.u8, probe.i16, probe.u16, probe.i32, probe.u32, probe.f32,
                       probe.f64),
              std::tuple(true, -56, 255, -2, 1, 2, 4000000000U, 3.0f, 0.1));
    EXPECT_EQ(probe.tint, (RGBA{233, 255, 193, 0}));
}

TEST_F(Scripting, OnlyRealChangesAreRedrawn) {
    const box2i place = probe.position();
    // The cases run in order and build on each other: the last one redraws the place to which the
    // one before it moved the probe. Rectangles are cut to integers per component, so 10.9 and
    // 20.9 give 10 and 20 and the right edge stays at 30. Of the raw indices, [1, 9] sends a
    // number to the colour, [1, 10] and [1, -1] lie outside the ten properties, and [4, 0] names a
    // fifth class that is not registered. A move redraws the union of the old and new boxes.
    const struct {
        const char* script;
        box2i redrawn;
    } cases[] = {
        {"p.flag(false).i32(0.5).f32(0).tint(RGBA.new(1.5, 2, 3, 4)).zOrder(0).visibility(true)", {}},
        {"p.position = Rectangle.new(10.9, 10.9, 20.9, 10.9)", {}},
        // Values of the wrong kind, and indices that name nothing of this widget.
        {"p.flag(1).i32(true).u8(Num.nan).f32(\"1\").tint(RGBA.new(9, 9, null, "
         "9)).zOrder(3e9).visibility(null)",
         {}},
        {"p.position(Rectangle.new(0, 0, \"1\", 1)).position(Rectangle.new(0, 0, 1e30, 1))", {}},
        {"[[0, 4], [1, 9], [1, 10], [1, -1], [4, 0]].each {|i| p.e.setProp_(i[0], i[1], 1) }", {}},
        {"UIElement.new(\"absent\").zOrder(1).position(Rectangle.new(0, 0, 9, 9))", {}},
        {"p.f32 = 0.5", place},
        {"p.tint = p.tint.withAlpha(5)", place},
        {"p.zOrder = 2", place},
        {"p.position = Rectangle.new(Point.new(50, 40), Size.new(5, 6))", {10, 10, 55, 46}},
        {"p.visibility = false", {50, 40, 55, 46}},
    };
    // Draws the stage once first, so that the initial painting is not counted as the first case's
    // change.
    stage.frame();
    for (const auto& [script, redrawn] : cases) {
        EXPECT_EQ(run(std::string("var p = $\"probe\"\n") + script), "") << script;
        EXPECT_EQ(stage.frame(), redrawn) << script;
    }
    EXPECT_EQ(probe.zOrder(), 2);
    EXPECT_FALSE(probe.visibilityStatus());
}

TEST_F(Scripting, DollarGivesAWidgetOfItsExactRegisteredClass) {
    // The class is matched exactly, not through inheritance: the derived probe falls back to
    // `UIElement`, although its base is registered.
    stage.add<UIDerivedProbe>({}).setId("derived");
    EXPECT_EQ(
        run(R"(System.print([$"probe", $"derived", $"__ROOT__", $"absent", UI.getElementById("probe")]))"),
        "[instance of UIProbe, instance of UIElement, instance of UIElement, null, instance of UIProbe]\n");
}

TEST_F(Scripting, StockWidgetsTakeTheirOwnAndInheritedProperties) {
    const KnobImage picture{tintra::Image()};
    auto& knob = stage.add<UIImageKnob>({}, picture, stage.param(0));
    auto& resizer = stage.add<UIWindowResizer>({});
    auto& logo = stage.add<UILogo>({}, OwnedImage<RGBA>());
    knob.setId("knob");
    resizer.setId("resizer");
    logo.setId("logo");
    EXPECT_EQ(run(R"($"knob".steps(20).emissiveHovered(200).LEDDepth(1000)
        $"resizer".colorDragged = RGBA.grey(7)
        $"logo".emissiveOn = $"logo".emissiveOn + 1)"),
              "");
    // `LEDDepth` needs more than eight bits: 1000 would wrap to 232 in a byte.
    EXPECT_EQ(std::tie(knob.steps, knob.emissiveHovered, knob.LEDDepth), std::tuple(20, 200, 1000));
    EXPECT_EQ(resizer.colorDragged, (RGBA{7, 7, 7, 255}));
    EXPECT_EQ(logo.emissiveOn, 41);
    EXPECT_EQ(exports::imageKnob.property(10)->name, "knobRadius");
    EXPECT_EQ(exports::imageKnob.property(22)->type, ScriptPropertyType::uint16);
}

TEST_F(Scripting, TheUiModuleMeasuresScalesAndMixes) {
    // Scaling by 1.5 puts the origin at 1.5 and 4.5, which round to 2 and 5. The width of 1.5
    // comes out as 1, which keeps the right edge at 2 * 1.5 = 3. Whitening moves a channel towards
    // 255, so 55 + 0.5 * 200 = 155, and blackening by 0.25 leaves 75 of 100. Alpha is untouched.
    const struct {
        const char *expression, *printed;
    } cases[] = {
        {"[UI.width, UI.height, UI.defaultWidth, UI.defaultHeight]", "[200, 100, 200, 100]\n"},
        {"[UI.root.width, $\"probe\".width, $\"probe\".height, UIElement.new(\"absent\").width]",
         "[200, 20, 10, null]\n"},
        {"[Rectangle.new(1, 3, 1, 2).scale(1.5)].map {|r| [r.origin.x, r.origin.y, r.size.width, "
         "r.size.height] }.join()",
         "[2, 5, 1, 3]\n"},
        {"[RGBA.new(55, 155, 255, 9).whiten(0.5), RGBA.grey(100, 8).blacken(0.25)].map {|c| [c.r, c.g, c.b, "
         "c.a] }.join()",
         "[155, 205, 255, 9][75, 75, 75, 8]\n"},
    };
    for (const auto& [expression, printed] : cases)
        EXPECT_EQ(run(std::string("System.print(") + expression + ")"), printed);
}

TEST_F(Scripting, GeneratesEachWidgetClassOnce) {
    constexpr auto small = describeClass<UIProbe, &UIProbe::u8, &UIProbe::tint>("a.b.Small");
    // `small` is passed twice but appears once in the module. The class name is the last part of
    // the dotted name, and `Bare` takes class index 0, which is why the accessors of `Small` use
    // 1.
    scripts.registerScriptExports({describeClass<UIElement>("Bare"), small, small});
    EXPECT_EQ(scripts.loadModule("widgets"), R"(import "ui" for UIElement, RGBA
class Bare is UIElement {

}

class Small is UIElement {
  u8{
    return e.getProp_(1,0)
  }
  u8=(x){
    e.setProp_(1,0,x)
  }
  u8(x){
    e.setProp_(1,0,x)
    return this
  }
  tint{
    return RGBA.new( e.getPropRGBA_(1,1,0),e.getPropRGBA_(1,1,1),e.getPropRGBA_(1,1,2),e.getPropRGBA_(1,1,3))
  }
  tint=(c){
    e.setPropRGBA_(1,1,c.r, c.g, c.b, c.a)
  }
  tint(c){
    e.setPropRGBA_(1,1,c.r, c.g, c.b, c.a)
    return this
  }

}

)");
    // A published FNV-1 test vector.
    EXPECT_EQ(IdentifierBloom::hashOf("foobar"), 0x340d8765a4dda9c2U);
}

TEST_F(Scripting, ErrorsAreLoggedAndEarlierChangesStand) {
    EXPECT_EQ(run("$\"probe\".i32 = 1\n$3\n$\"probe\".i32 = 2"),
              "wren crash: Num does not implement '$'.\n\n  plugin.reflow():6\n\n  .(script):4\n\n");
    EXPECT_EQ(probe.i32, 1);
    EXPECT_TRUE(run("var").starts_with("plugin(5): Error: "));

    // No plugin source has been added to `scripts` yet. The failed call must not stick, because
    // the source added next has to be picked up.
    EXPECT_TRUE(outputOfReflow(scripts).starts_with("wren crash: Could not load module 'plugin'.\n"));
    scripts.addModuleSource("plugin", "import \"ui\"\nclass Plugin {\n static reflow() { $\"probe\" }\n}");
    EXPECT_TRUE(outputOfReflow(scripts).starts_with("wren crash: module \"widgets\" is not imported\n"));
}

TEST_F(Scripting, ALayoutCausedByTheScriptDoesNotCallItAgain) {
    // Moving the probe lays it out while the script is still running, which calls back into
    // `callReflow`. The nested call must do nothing, or 1 would be printed more than once.
    probe.onReflow = [&] { scripts.callReflow(); };
    scripts.addModuleSource("plugin",
                            pluginWith("$\"probe\".position = Rectangle.new(0, 0, 5, 5)\nSystem.print(1)"));
    EXPECT_EQ(outputOfReflow(scripts), "1\n");
}

TEST_F(Scripting, AWatchedFileRestartsTheScriptsWhenItChanges) {
    // The process id keeps test processes that run at the same time from sharing the file.
    const auto path =
        std::filesystem::temp_directory_path() / ("watched" + std::to_string(getpid()) + ".wren");
    // `__total` is a static field, so it lasts as long as the loaded script. A total that starts
    // again from zero shows that the scripts were restarted.
    const auto countingBy = [](const std::string& step) {
        return pluginWith("$\"probe\".i32 = __total = (__total || 0) + " + step);
    };
    const auto reflowed = [&] {
        EXPECT_EQ(outputOfReflow(scripts), "");
        return probe.i32;
    };
    scripts.registerUIElementClass(probeClass);
    scripts.addModuleSource("plugin", countingBy("1"));
    scripts.addModuleFileWatch("plugin", path.string());
    EXPECT_EQ(reflowed(), 1);

    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the timer advances.
    std::ofstream(path) << countingBy("10");
    // The elapsed times add up: 0.2 is not yet enough for a check, but the further 0.01 is. The
    // total is then 10 and not 11, because the restart dropped the old count.
    EXPECT_FALSE(scripts.advanceReloadTimer(0.2));
    EXPECT_TRUE(scripts.advanceReloadTimer(0.01));
    EXPECT_EQ(reflowed(), 10);
    EXPECT_FALSE(scripts.advanceReloadTimer(1));
    EXPECT_EQ(reflowed(), 20);

    std::ofstream(path) << countingBy("100");
    // The timer is not due here, yet the next reflow already runs the new source.
    EXPECT_FALSE(scripts.advanceReloadTimer(0.1));
    EXPECT_EQ(reflowed(), 100);

    // A file that has gone does not count as a change, so the loaded script and its total of 100
    // carry on.
    std::filesystem::remove(path);
    EXPECT_FALSE(scripts.reloadScriptsThatChanged());
    EXPECT_EQ(reflowed(), 200);
}

TEST_F(Scripting, MemoryIsLevelOverThousandsOfReflows) {
    scripts.registerUIElementClass(probeClass);
    scripts.addModuleSource("plugin", pluginWith(R"(var p = $"probe"
        p.i32(p.i32 + 1).tint(RGBA.grey(p.i32 % 200).whiten(0.1)).position(Rectangle.new(1, 1, 9, 9).scale(2)))"));
    scripts.callReflow();
    // Measured after the first call, so that loading the modules is not counted. The sizes must
    // match exactly, so even one small object kept per reflow would fail the test.
    const std::size_t atFirst = scripts.heapSize();
    for (int i = 1; i < 3000; ++i)
        scripts.callReflow();
    EXPECT_EQ(probe.i32, 3000);
    EXPECT_EQ(scripts.heapSize(), atFirst);
}

} // namespace
} // namespace testing_support
