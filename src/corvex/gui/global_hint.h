#pragma once

#include "vanta/client/client.h"
#include "vanta/graphics/font.h"
#include "vanta/gui/parameter_watch.h"

#include <limits>
#include <vector>

namespace corvex {

/// One line of text for a whole editor: the name and value of the parameter that the user last changed or
/// pointed at, or for a while an error message. Automation shows nothing.
class UIGlobalHint : public vanta::UIElement {
public:
    /// Follows every automatable parameter of `client`. The font and the client outlive the hint.
    UIGlobalHint(vanta::UIContext& context, const vanta::Font& font, const vanta::Client& client);

    double holdTime = 4; ///< Seconds for which a hint stays.
    float fontSizePx = 15;
    float offsetX = 0; ///< From the middle of the element to the text's anchor, which is on its baseline.
    float offsetY = 0;
    float letterSpacing = 0;
    vanta::RGBA textColor{200, 200, 210, 200};
    vanta::RGBA errorColor{200, 100, 100, 200};
    bool showChanges = true;
    bool showHovers = false;
    bool leftAligned = false; ///< The text starts at the anchor rather than being centred on it.
    bool spaceSep = false;    ///< A space between value and unit.

    /// Shows up to 256 bytes of `text` in place of the hint; no time ends an earlier message. Any thread.
    void displayErrorMessage(std::string_view text, int milliseconds);

    // These two take a parameter's index, on any thread. The text is made on the next tick.
    void setLastParameterHovered(int index) { pending_ = Subject{index, none}; }
    /// Also names the parameter changed before it, if that is still being edited, as by an XY pad.
    void setLastParameterChanged(int index);

    /// "Pan = 30%", and the same after three spaces for `other` unless that is negative. At most 255 bytes.
    std::string computeParamString(int index, int other) const;

    void onAnimate(double dt, double time) override;
    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;

private:
    static constexpr int none = -1;
    static constexpr std::size_t maxErrorBytes = 256;

    /// The parameters that a hint is about.
    struct alignas(2 * sizeof(int)) Subject {
        int index;
        int other;
    };

    void onParameterEvent(int index, vanta::ParameterEvent event);
    bool isEdited(int index) const { return index != none && openEdits_[std::size_t(index)] > 0; }
    void advanceErrorTimer(double dt);

    const vanta::Font& font_;
    const vanta::Client& client_;

    std::string hintText_;
    double secondsSinceHint_ = std::numeric_limits<double>::infinity();
    bool showing_ = false;

    vanta::UncheckedMutex errorLock_; ///< Guards the next two.
    std::array<char, maxErrorBytes + 1> errorText_{};
    double errorTimeLeft_ = 0;

    // All that the parameters' threads touch.
    std::atomic<Subject> pending_{Subject{none, none}};
    std::atomic<int> lastChanged_{none};
    std::atomic<int> previousChanged_{none};
    std::vector<std::atomic<int>> openEdits_;
    vanta::Vec<vanta::Owned<vanta::ParameterWatch>> watches_;
};

} // namespace corvex
