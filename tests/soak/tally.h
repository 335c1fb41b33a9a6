#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <string>

namespace soak {

/// What a soak must have seen happen. Where the plug-in gives an answer, the answer is counted, not the
/// attempt.
enum class Seen {
    block,
    automation,
    modeSwitch,
    enabledSwitch,
    presetLoad,
    stateSave,
    stateLoad,
    refusedState,
    rateChange,
    newInstance,
    editorOpen,
    hostResize,
    cornerResize,
    click,
    drag,
    wheel,
    key,
    gesture,
    menuChoice,
    consolePreset,
    editorClose,
    closeMidDrag,
    parentDestroyed,
};

inline constexpr std::array seenNames = {
    "blocks",
    "automation points",
    "mode switches",
    "Enabled switches",
    "preset loads",
    "states saved",
    "states loaded",
    "damaged states refused",
    "rate changes",
    "instances replaced",
    "editors opened",
    "resizes by the host",
    "resizes by the corner",
    "clicks",
    "drags",
    "wheel steps",
    "keys",
    "gestures",
    "modes chosen in the menu",
    "presets loaded in the console",
    "editors closed",
    "closed during a gesture",
    "parent destroyed first",
};
static_assert(seenNames.size() == std::size_t(Seen::parentDestroyed) + 1);

/// Any thread adds. Relaxed, so that counting orders no threads and hides no race from the sanitizer.
class Tally {
public:
    void add(Seen what) { counts_[std::size_t(what)].fetch_add(1, std::memory_order_relaxed); }

    bool isComplete() const {
        return std::ranges::none_of(counts_, [](const auto& count) { return count == 0; });
    }

    std::string text() const {
        std::string lines;
        for (std::size_t i = 0; i < counts_.size(); ++i)
            lines += std::string(seenNames[i]) + ": " + std::to_string(counts_[i]) + "\n";
        return lines;
    }

private:
    std::array<std::atomic<long>, seenNames.size()> counts_{};
};

} // namespace soak
