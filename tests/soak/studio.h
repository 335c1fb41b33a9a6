#pragma once

#include "tests/soak/open_editor.h"
#include "vanta/core/function_ref.h"

namespace soak {

/// A host with eight playing tracks, up to three open editors, and a restless user.
class Studio : vanta::Pinned {
public:
    Studio(const claphost::Module& module, Tally& tally, Chance& chance);

    /// Does every kind of thing once, in random order. The first round stays with one track: under a
    /// sanitizer it is all that a short run has time for, and making an editor takes seconds there.
    void playRound();
    /// What the heap holds with only the first track left, which is never replaced: as used as it is, but
    /// with the same rate, preset and editor size each time.
    std::size_t heapAtRest();

private:
    using Action = void (Studio::*)();

    // The host: studio.cpp.
    void switchMode();
    void switchEnabled();
    void loadPreset();
    void copyState();
    void loadDamagedState();
    void changeRate();
    void replaceInstance();
    void resizeByHost();
    void reopenEditor();
    void interrupt();

    // The user: studio_user.cpp.
    void clickAround();
    void drag();
    void dragCorner();
    void turnWheel();
    void typeKeys();
    void useMenu();
    void useConsole();
    void closeMidDrag();
    void destroyParentFirst();

    vec2i anyPoint();
    void clickAt(vec2i designPoint, unsigned button = 1);
    void dragFrom(vec2i pixel, int reach);
    void wanderAndRelease(vec2i pixel, int reach);
    void type(const char* key);
    void leaveOverlays();
    void showOverlays();
    bool causesGesture(vanta::FunctionRef<void()> input);

    /// What the present action is done to. An editor is opened when it is first asked for.
    Track& track() { return *tracks_[chosen_]; }
    OpenEditor& editor();
    std::optional<OpenEditor>* placeOfEditor();
    void closeEditor();
    void fillTracks();
    void automate(const char* param);

    const claphost::Module& module_;
    Tally& tally_;
    Chance& chance_;
    const std::vector<claphost::PresetEntry> presets_;
    testing_support::X11Desktop desktop_;
    std::array<std::optional<Track>, 8> tracks_;
    std::array<std::optional<OpenEditor>, 3> editors_;
    std::size_t chosen_ = 0;
    int rounds_ = 0;
};

} // namespace soak
