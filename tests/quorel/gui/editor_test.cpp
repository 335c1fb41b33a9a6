/*
 * Runs the whole editor on a `QuorelStage`, which holds a client, its editor and a host that
 * records calls, and judges it by its pixels. Time moves only when a test says so: `tick` and
 * `run` advance the editor, `play` sends audio as well. Most checks compare two pictures, from
 * before and after an action or from a partial and a full redraw, so a test first has to bring the
 * stage to the state it wants to compare.
 */
#include "tests/support/heap_counter.h"
#include "tests/support/pixels.h"
#include "tests/support/quorel_stage.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

using namespace quorel;

TEST(Editor, LooksAsTheParametersSayHoweverItGotThere) {
    QuorelStage stage;
    const Picture on = stage.snapshot();
    stage.client->param(paramEnabled).setFromHost(0);
    const box2i body{110, 70, 930, 600};
    // Setting a parameter must not paint by itself; the change shows up with the next tick.
    EXPECT_EQ(maxDifference(stage.picture().cropped(body), on.view().cropped(body)), 0)
        << "not before the tick";
    stage.tick();
    EXPECT_GT(stage.picture().at(130, 330).b, on.at(130, 330).b + 20) << "black turns to a cold grey";

    stage.close();
    // Changed while no editor is open, so the new one has to read the mode from the client. A
    // value of 15 / 16 picks mode 15 of the 17, which count from 0.
    stage.client->param(paramPanMode).setFromHost(15.0 / 16);
    stage.open();
    stage.tick();

    // The same parameters, set before this client ever had an editor, must lead to the same
    // picture.
    Owned<Client> restored = createClient<QuorelClient>();
    restored->param(paramEnabled).setFromHost(0);
    restored->param(paramPanMode).setFromHost(15.0 / 16);
    QuorelStage fresh(std::move(restored));
    EXPECT_LE(maxDifference(fresh.picture(), stage.picture()), 1);
}

TEST(Editor, SharesItsPicturesWithTheOthersUntilTheLastIsGone) {
    std::optional<QuorelStage> first(std::in_place), second(std::in_place);
    // The shared pointer that `shared` returns is gone at the end of this statement, so the count
    // of 2 below is that of the two editors alone.
    const std::weak_ptr<EditorArt> art = EditorArt::shared();
    EXPECT_EQ(art.use_count(), 2);
    const Picture expected = first->snapshot();
    // The second editor must still be able to draw with the pictures after the one that came first
    // has gone.
    first.reset();
    EXPECT_EQ(maxDifference(second->picture(), expected), 0);
    second.reset();
    EXPECT_TRUE(art.expired());
}

/// Opens the menu and the console, and lets time pass, so that every kind of cache fills.
void useEverything(QuorelStage& stage) {
    stage.click(stage.centerOf("modeDisplay"));
    stage.run(0.3);
    // Leaves the menu before the next click, which is meant for the console hint. The hint is
    // clicked twice, so the console ends up closed again.
    stage.type(Key::escape);
    stage.click(stage.centerOf("_consoleHint"));
    stage.play(0.3);
    stage.run(0.3);
    stage.click(stage.centerOf("_consoleHint"));
    stage.run(0.1);
}

TEST(Editor, KeepsAtMostTwoMegabytesOnceClosed) {
    const QuorelStage other; // Holds the pictures that all editors share.
    Owned<Client> plugin = createClient<QuorelClient>();
    plugin->resetFromHost(48000, 800, 2, 2);
    // Taken after the reset, so that the audio buffers do not count as the editor's.
    const std::size_t withoutEditor = liveHeapBytes();
    QuorelStage stage(std::move(plugin));
    // The large scale comes first, so memory kept from it would still count against the limit in
    // the second round.
    for (const double scale : {2.5, 1.0}) {
        stage.open();
        stage.setScale(scale);
        useEverything(stage);
        stage.close();
        EXPECT_LE(liveHeapBytes() - withoutEditor, 2 << 20) << "after use at a scale of " << scale;
    }
}

TEST(Editor, ReopensAsItWasLeft) {
    const struct {
        const char* opened;
        double scale;
        PanMode mode;
    } cases[] = {
        {"_consoleHint", 1.25, PanMode::chorusPanner},
        {"modeDisplay", 0.75, PanMode::haasDelay},
        {nullptr, 2.0, PanMode::quorel2},
    };
    for (const auto& c : cases) {
        QuorelStage stage;
        stage.setScale(c.scale);
        stage.automate(paramPanMode, int(c.mode));
        if (c.opened)
            stage.click(stage.centerOf(c.opened));
        stage.play(0.5);
        stage.leaveWindow(); // Closing forgets the hover, which a new pointer finds again.
        stage.run(0.1);
        // Makes the picture a full redraw, like the one after reopening. Partial redraws may
        // differ from it slightly, and the comparison below allows no difference.
        stage.editor.setDirtyWhole(UILayer::allLayers);
        const Picture before = stage.snapshot();

        stage.close();
        stage.open();
        EXPECT_EQ(maxDifference(stage.picture(), before), 0) << (c.opened ? c.opened : "nothing opened");
    }
}

/// The largest difference from a full redraw while each kind of control is dragged and released.
int worstPartialRedraw(QuorelStage& stage) {
    stage.automate(paramPanMode, int(PanMode::balance));
    int worst = 0;
    const auto compare = [&] {
        // Playing lets the meters move too, so their updates mix with those of the control. The
        // comparison runs once with the button held and once after its release.
        stage.play(0.1);
        worst = std::max(worst, stage.differenceFromFullRedraw());
    };
    for (const auto* id : {"pan", "knobWidth", "lawDropdown", "modeUp", "powerToggle"}) {
        stage.press(stage.centerOf(id));
        stage.moveTo(stage.centerOf(id) + vec2i{30, -30});
        compare();
        stage.release();
        compare();
    }
    return worst;
}

TEST(Editor, PartialRedrawsAddUpToAFullOne) {
    QuorelStage stage;
    EXPECT_LE(worstPartialRedraw(stage), 8) << "only the faint rim of a glow lies beyond the update margin";
    // With so wide a margin each update also covers the rim of the glow, which leaves only
    // rounding and allows the stricter limit.
    stage.editor.setUpdateMargin(128);
    EXPECT_LE(worstPartialRedraw(stage), 2) << "rounding in the vector canvas";
}

TEST(Editor, TheMetersFollowTheAudioAndFallSilentASecondAfterIt) {
    QuorelStage stage;
    const Picture silent = stage.snapshot();
    const auto showsSignal = [&](std::string_view id) {
        const box2i place = stage.widget(id).position();
        return maxDifference(stage.picture().cropped(place), silent.view().cropped(place)) > 30;
    };
    // The signal is still there 0.9 s after the audio and gone after 1.2 s. The second round shows
    // that the meters wake up again from silence.
    for (int round = 0; round < 2; ++round) {
        stage.play(0.5);
        stage.run(0.9);
        EXPECT_TRUE(showsSignal("outputMeter") && showsSignal("outputPhaseDisplay"));
        stage.run(0.3);
        EXPECT_EQ(maxDifference(stage.picture(), silent), 0);
    }
    stage.tick();
    EXPECT_TRUE(stage.frame().empty()) << "silence costs no frames";

    stage.play(0.2, 1e30f);
    EXPECT_TRUE(showsSignal("outputMeter") && showsSignal("outputPhaseDisplay"));
    // An infinity or a NaN that got into a smoothed level would stay there, and the picture would
    // not return to the silent one below.
    for (const float gain : {INFINITY, NAN}) {
        stage.play(0.2, gain);
        stage.frame();
    }
    stage.run(1.5);
    EXPECT_EQ(maxDifference(stage.picture(), silent), 0) << "broken samples leave nothing behind";
}

TEST(Editor, TheConsoleCoversTheControlsAndLoadsPresets) {
    QuorelStage stage;
    stage.click(stage.centerOf("_consoleHint"));
    stage.play(2);
    // The knob lies under the open console, so turning the wheel over it must not reach the host.
    stage.wheel(stage.centerOf("knobWidth"), 1);
    stage.wheel(stage.centerOf("knobWidth"), -1);
    EXPECT_EQ(stage.host.takeCalls(), "");

    for (const Key key : {Key::enter, Key::downArrow, Key::enter}) {
        stage.type(key);
        stage.run(0.05);
    }
    EXPECT_EQ(stage.client->presetBank().current(), 1);
    // Index 1 is the pan mode, which the loaded preset sets as a complete gesture that a host can
    // record.
    EXPECT_NE(stage.host.takeCalls().find("begin 1, set 1, end 1"), std::string::npos);
    EXPECT_LE(stage.differenceFromFullRedraw(), 2);

    // Closes the console, after which the same kind of gesture reaches the pan, index 2.
    stage.click(stage.centerOf("_consoleHint"));
    stage.drag(stage.centerOf("pan"), {40, 0});
    EXPECT_EQ(stage.host.takeCalls(), "begin 2, set 2, end 2");
}

TEST(Editor, CostsTheAudioThreadNoHeapCall) {
    QuorelStage stage;
    stage.click(stage.centerOf("modeDisplay"));
    stage.frame();
    const int calls = countHeapCalls([&] {
        // `block % 17` over 16 runs from 0 to 1 in steps that land on each of the 17 modes, and 40
        // blocks go through them more than twice. The menu is open meanwhile, so the changes
        // concern an editor in use.
        for (int block = 0; block < 40; ++block) {
            for (int index = paramPanMode; index < numParameters; ++index)
                stage.client->setParameterFromHost(index, float(block % 17) / 16);
            stage.client->setParameterFromHost(paramEnabled, block % 8 != 0);
            stage.processTick();
        }
    });
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace testing_support
