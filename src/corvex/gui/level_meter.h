#pragma once

#include "vanta/canvas/canvas.h"
#include "vanta/gui/parameter_watch.h"

#include <array>

namespace corvex {

/// One or two vertical bars of peak and RMS level, with the gain reduction hanging from the top.
class UILevelMeter : public vanta::UIElement {
public:
    /// One channel's reading, as linear amplitudes.
    struct Levels {
        float peak = 0;
        float rms = 0;
        float gainReduction = 1; ///< A gain: 1 is none.
    };

    static constexpr std::size_t maxChannels = 2;

    /// A `threshold` that is a float parameter, in dB, is drawn as a mark across the bars.
    explicit UILevelMeter(vanta::UIContext& context, vanta::Parameter* threshold = nullptr);

    float maxdB = 30;
    float mindB = -54;
    float GRmaxdB = 0;
    float GRmindB = -54;
    vanta::RGBA colorBackground{};
    float borderRadius = 0; ///< Of the width.
    vanta::RGBA colorPeak{118, 134, 135, 130};
    vanta::RGBA colorRMS{118, 134, 135, 255};
    vanta::RGBA colorGR{132, 96, 90, 255};
    vanta::RGBA colorThr{255, 255, 255, 255};
    vanta::RGBA colorThr2{255, 255, 255, 255}; ///< Of the mark's middle third.
    float thrSize = 0.05f;                     ///< Of the height.
    float marginHorz = 0.2f;                   ///< Of the width.
    float marginVert = 0;                      ///< Also of the width.

    /// Redraws only if a level has moved. Channels beyond `maxChannels` are left out, and NaN reads as 0.
    void sendValues(std::span<const Levels> channels);

    void onDrawRaw(vanta::ImageRef<vanta::RGBA> rawMap, vanta::DirtyRects dirtyRects) override;

private:
    struct Decibels {
        float peak = -140;
        float rms = -140;
        float gainReduction = 0;
    };

    void drawBar(const vanta::box2f& zone, const Decibels& levels);

    vanta::Canvas canvas_;
    std::size_t numChannels_ = 1;
    std::array<Decibels, maxChannels> channels_{};
    std::optional<vanta::ParameterWatch> threshold_;
};

} // namespace corvex
