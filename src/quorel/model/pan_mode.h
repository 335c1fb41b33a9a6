/*
 * Defines the pan modes and pan laws as numbers, with the texts that belong to them. The link
 * between the two is position alone: a mode's value is its index in the three mode tables, and a
 * law's value is its index in the label table. Reordering an enumerator or a text therefore means
 * reordering its counterparts too.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorel {

/// The values of the "Pan Mode" parameter. The two negative ones exist only inside the processing.
enum class PanMode : std::int32_t {
    // Never use this or `silence` as an index: the text tables begin at 0, so a negative value has
    // to be handled before any lookup.
    bypass = -2,
    silence = -1,
    // Counting starts here and rises by one, so `haasDelay` is 8 and `widener` is 16.
    quorel1 = 0,
    quorel2,
    drvl1,
    drvl2,
    balance,
    dualPanner,
    microShift,
    microShiftMS,
    haasDelay,
    haasMS,
    chorusPanner,
    doubler,
    peakPanner,
    peakMS,
    stereoRotate,
    twoBandBinaural,
    widener,
};

// Written by hand as the value of `widener` plus one. It sizes the text tables, so a mode added at
// the end needs this number raised as well.
inline constexpr int numPanModes = 17;

/// The values of the "Pan Law" parameter.
enum class PanLaw : std::int32_t { minus3dB, minus4_5dB, minus6dB };

inline constexpr std::array<std::string_view, 3> PAN_LAW_LABELS = {"-3dB", "-4.5dB", "-6dB"};

/// One UTF-8 text for each pan mode.
using PanModeTexts = std::array<std::string_view, numPanModes>;

// Too many texts would not compile, but too few would: the remaining entries become empty views.
// Lengths count bytes, so "µ-Shift" has a size of 8 for its 7 characters.
inline constexpr PanModeTexts PAN_MODE_LABELS = {
    "Qor-1",           "Qor-2",   "D1",          "D2",         "Balance",
    "Dual Panner",     "µ-Shift", "µ-Shift M/S", "Haas Delay", "Haas M/S",
    "Chorus Panner",   "Doubler", "Peak Panner", "Peak M/S",   "Stereo Rotate",
    "2-Band binaural", "Widener",
};

inline constexpr PanModeTexts PAN_MODE_DESCRIPTION_L1 = {
    "Binaural pan. From the first Quorel audio plug-in (2011).",
    "Binaural pan. Updated Qor-1 for better realism (2026).",
    "Binaural pan. From the Dravelmont 1 audio plug-in (2016).",
    "Binaural pan. From the Dravelmont 2 audio plug-in (2019).",
    "Classical balance pan.",
    "Dual Pan.",
    "Microtuning algorithm.",
    "M/S version of µ-Shift.",
    "Larger interaural delay, up to 200ms.",
    "M/S version of Haas Delay.",
    "A panned chorus.",
    "Make a duo from single mono source.",
    "Directional peak EQ.",
    "M/S version of directional peak EQ.",
    "Stereo rotation, but dual.",
    "Binaural Panner.",
    "Generate stereo from mono input.",
};

// Dropping one entry would move each later text to the mode before it.
inline constexpr PanModeTexts PAN_MODE_DESCRIPTION_L2 = {
    "Linear-phase, 32-bit float, 64 samples interpolation.",
    "Spectral ILD, 64-bit double, 128 samples interpolation.",
    "More Interaural Level Difference, closer to Balance pan.",
    "Somewhat softer than D1, less sharp than Qor-1 and Qor-2.",
    "",
    "Balance L/R channels separately.",
    "Pitch and delay L/R channels separately.",
    "Pitch and delay M/S channels separately.",
    "Extreme width, but with a mono-compatibility risk.",
    "Delay either Mid or Side channel.",
    "",
    "",
    "Apply EQ directionally.",
    "Apply EQ directionally.",
    "Rotate L/R channels separately.",
    "Qor-2 but in two bands.",
    "Also known as stereoizer, stereo generator, fake stereo.",
};

} // namespace quorel
