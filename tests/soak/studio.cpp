/*
 * Runs shuffled rounds of host and user actions against a set of playing tracks, and measures the
 * heap between rounds. The actions share one selection, chosen_, through which track() and
 * editor() find their target, so an action that moves it has to put it back. An editor refers to
 * its track, which is why it is closed before that track is reset or replaced. Places in tracks_
 * are empty only while heapAtRest() measures.
 */
#include "tests/soak/studio.h"

#include "tests/support/heap_counter.h"

#include <gtest/gtest.h>

namespace soak {
namespace {

using State = claphost::Instance::State;

/// A quarter of the test's screen.
constexpr vec2i placeSize{1280, 800};

// Either cuts the state to a shorter length, possibly zero, or keeps the length and overwrites
// bytes. The state must not be empty, or the upper bound of the cut would be -1.
State damaged(State state, Chance& chance) {
    if (chance.oneIn(3)) {
        state.resize(std::size_t(chance.between(0, int(state.size()) - 1)));
        return state;
    }
    // The same byte may be drawn twice, or get the value it had, so fewer than the drawn number of
    // bytes may differ in the end.
    for (int wounds = chance.between(1, 12); wounds > 0; --wounds)
        chance.among(state) = std::uint8_t(chance.oneIn(2) ? 0xFF : chance.engine());
    return state;
}

} // namespace

Studio::Studio(const claphost::Module& module, Tally& tally, Chance& chance)
    : module_(module), tally_(tally), chance_(chance), presets_(module.presets()) {
    fillTracks();
}

// Touches only empty places: the constructor's call makes all eight tracks, the one in
// heapAtRest() the seven that were dropped there.
void Studio::fillTracks() {
    for (std::optional<Track>& track : tracks_) {
        if (!track)
            track.emplace(module_, tally_, chance_);
    }
}

void Studio::playRound() {
    std::array actions = {
        &Studio::switchMode,
        &Studio::switchEnabled,
        &Studio::loadPreset,
        &Studio::copyState,
        &Studio::loadDamagedState,
        &Studio::changeRate,
        &Studio::replaceInstance,
        &Studio::resizeByHost,
        &Studio::reopenEditor,
        &Studio::clickAround,
        &Studio::drag,
        &Studio::dragCorner,
        &Studio::turnWheel,
        &Studio::typeKeys,
        &Studio::useMenu,
        &Studio::useConsole,
        &Studio::closeMidDrag,
        &Studio::destroyParentFirst,
    };
    std::ranges::shuffle(actions, chance_.engine);
    for (const Action action : actions) {
        // A later round changes track before about one action in six. Track 0 gets a third of
        // these draws and the other seven share the rest, as it is the one whose heap is measured
        // over time.
        if (rounds_ > 0 && chance_.oneIn(6))
            chosen_ = chance_.oneIn(3) ? 0 : std::size_t(chance_.between(1, int(tracks_.size()) - 1));
        (this->*action)();
        track().instance().host().takeCalls();
        // Mostly the next action meets an editor that is still busy with this one.
        if (placeOfEditor() != nullptr && chance_.oneIn(4)) {
            // The actions release the button before they return, so once the editor has caught up
            // no gesture may still be open.
            editor().settle();
            EXPECT_FALSE(track().isInGesture()) << "with no button down";
        }
    }
    ++rounds_;
}

std::size_t Studio::heapAtRest() {
    // The editor goes before its track. The loop ends with chosen_ at 8, past the last track, so
    // it must be set to 0 before track() is used again.
    for (chosen_ = 1; chosen_ < tracks_.size(); ++chosen_) {
        closeEditor();
        tracks_[chosen_].reset();
    }
    chosen_ = 0;
    // A fresh engine has the same default seed each time, so restart() draws the same rate, block
    // size and inputs.
    Chance alwaysTheSame;
    track().restart(alwaysTheSame);
    track().holdAutomation(true);
    editor().settle();
    EXPECT_TRUE(track().instance().loadPreset(presets_.front().loadKey));
    editor().resize(OpenEditor::designSize, false);
    showOverlays(); // A widget's caches keep the size at which it was last drawn.
    closeEditor();

    // Read before fillTracks(), whose new instances would otherwise be counted.
    const std::size_t bytes = testing_support::liveHeapBytes();
    track().holdAutomation(false);
    fillTracks();
    return bytes;
}

// Returns the place and not the editor, so that closeEditor() can empty it; null if the chosen
// track has no editor open.
std::optional<OpenEditor>* Studio::placeOfEditor() {
    const auto place =
        std::ranges::find_if(editors_, [&](auto& open) { return open && &open->track() == &track(); });
    return place != editors_.end() ? &*place : nullptr;
}

OpenEditor& Studio::editor() {
    if (std::optional<OpenEditor>* const place = placeOfEditor())
        return **place;
    // The place may hold another track's editor, which emplace() then destroys. Place 1 starts at
    // (1280, 0) and place 2 at (0, 800).
    const int place = chance_.between(0, int(editors_.size()) - 1);
    const box2i onScreen =
        box2i::rectangle(place % 2 * placeSize.x, place / 2 * placeSize.y, placeSize.x, placeSize.y);
    return editors_[std::size_t(place)].emplace(track(), desktop_, onScreen, tally_);
}

void Studio::closeEditor() {
    if (std::optional<OpenEditor>* const place = placeOfEditor())
        place->reset();
}

void Studio::automate(const char* param) {
    const claphost::Instance& instance = track().instance();
    track().automate(instance.params()[instance.findParam(param).value()], chance_);
}

void Studio::switchMode() {
    // Faster than the modes fade, so that several sound at once.
    for (int times = chance_.between(1, 6); times > 0; --times) {
        automate("Pan Mode");
        // Lets a block pass between two values, so that they do not all arrive in the same one.
        track().waitForBlock();
        tally_.add(Seen::modeSwitch);
    }
}

void Studio::switchEnabled() {
    claphost::Instance& instance = track().instance();
    const claphost::clap_id enabled = instance.findParam("Enabled").value();
    instance.setParam(enabled, 1 - instance.value(enabled));
    tally_.add(Seen::enabledSwitch);
}

void Studio::loadPreset() {
    EXPECT_TRUE(track().instance().loadPreset(chance_.among(presets_).loadKey));
    tally_.add(Seen::presetLoad);
}

void Studio::copyState() {
    const State state =
        chance_.among(tracks_)->instance().saveState(std::size_t(chance_.between(1, 200))).value();
    tally_.add(Seen::stateSave);
    EXPECT_TRUE(track().instance().loadState(state, std::size_t(chance_.between(1, 200))));
    tally_.add(Seen::stateLoad);
}

void Studio::loadDamagedState() {
    // Asks first, because editor() would open one. Edits still under way and automation would
    // change the state between the two saves compared below.
    if (placeOfEditor() != nullptr)
        editor().settle();
    track().holdAutomation(true);
    claphost::Instance& instance = track().instance();
    for (std::optional<Track>& source : tracks_) {
        // Saved anew for each source, since a damaged state that was accepted has changed the
        // instance.
        const State before = instance.saveState().value();
        if (instance.loadState(damaged(source->instance().saveState().value(), chance_))) {
            track().waitForBlock(); // Damaged values pass for values, and must play.
        } else {
            EXPECT_EQ(instance.saveState(), before) << "after a refused state";
            tally_.add(Seen::refusedState);
        }
    }
    track().holdAutomation(false);
}

void Studio::changeRate() {
    track().restart(chance_);
    tally_.add(Seen::rateChange);
}

void Studio::replaceInstance() {
    // Draws from 1 to 7, so the first track stays. With chosen_ at 2 and a draw of 5, track 5 is
    // selected while its editor is closed and its instance replaced, then 2 is selected again.
    const std::size_t chosen =
        std::exchange(chosen_, std::size_t(chance_.between(1, int(tracks_.size()) - 1)));
    closeEditor();
    tracks_[chosen_].emplace(module_, tally_, chance_);
    tally_.add(Seen::newInstance);
    chosen_ = chosen;
}

void Studio::resizeByHost() {
    // One time in twelve the limit is 2560 by 1600, larger than the editor's place. The least size
    // is 1 by 1.
    const vec2i most = chance_.oneIn(12) ? placeSize * 2 : placeSize;
    for (int times = chance_.between(1, 3); times > 0; --times)
        editor().resize({chance_.between(1, most.x), chance_.between(1, most.y)}, chance_.oneIn(4));
}

void Studio::reopenEditor() {
    closeEditor();
    editor();
}

/// What a host may do while the user holds a button.
void Studio::interrupt() {
    // Leaves out whatever would close the editor, move the pointer or change the chosen track,
    // because wanderAndRelease() goes on with all three.
    static constexpr Action actions[] = {&Studio::switchMode, &Studio::switchEnabled, &Studio::loadPreset,
                                         &Studio::copyState,  &Studio::changeRate,    &Studio::resizeByHost};
    (this->*chance_.among(actions))();
}

} // namespace soak
