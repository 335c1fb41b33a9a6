/*
 * Lists, as compile-time tables, which widgets exist and what each one is tied to: a picture, a
 * parameter or a text. The rows hold no widgets and no pointers to live objects, just ids, indices
 * and member pointers, so they can be read before any art or client exists. No id occurs twice
 * across the five tables, which lets an id alone pick out a widget. Each of the 22 float
 * parameters has one row in either `sliders` or `knobs` and one in `values`; the on/off switch,
 * the mode and the law have none.
 */
#pragma once

#include "quorel/gui/art.h"
#include "quorel/model/parameter_index.h"

/// The widgets that come and go with the pan mode, in the order in which they are stacked. The script styles
/// them and layout.cpp places them, both by these ids. Text sizes are in pixels at a scale of 1.
namespace quorel::widgets {

// `image` is a pointer to a member of `EditorArt`, so it yields a picture only when combined with
// an instance, as in `art.*panel.image`. Rows may name the same member, as "strips1" and "strips2"
// do, and then share one picture.
struct Panel {
    std::string_view id;
    vanta::Owned<vanta::KnobImage> EditorArt::* image;
};

struct Control {
    std::string_view id;
    ParameterIndex parameter;
};

// A row that leaves out `textSize` gets the default of 23. The views point to string literals,
// which live as long as the program.
struct Caption {
    std::string_view id;
    std::string_view text;
    float textSize = 23;
};

struct Value {
    std::string_view id;
    ParameterIndex parameter;
    float textSize = 19;
};

inline constexpr float letterSize = 38;
// Goes with the parameters that have a row in `sliders`: all seven of them use it in `values`,
// while those with a knob keep the smaller default or less.
inline constexpr float sliderValueSize = 21;

// clang-format off
inline constexpr Panel panels[] = {
    {"strips1",      &EditorArt::imgStrips},
    {"strips2",      &EditorArt::imgStrips},
    {"tabLeft",      &EditorArt::imgTabSide},
    {"tabMiddle",    &EditorArt::imgTabMiddle},
    {"tabRight",     &EditorArt::imgTabSide},
    {"subslider1",   &EditorArt::imgSubslider},
    {"subslider2",   &EditorArt::imgSubslider},
    {"sublabel_1_3", &EditorArt::imgSublabel},
    {"sublabel_2_3", &EditorArt::imgSublabel},
    {"sublabel_3_3", &EditorArt::imgSublabel},
    {"sublabel_t1",  &EditorArt::imgSublabelTitle},
    {"sublabel_t2",  &EditorArt::imgSublabelTitle},
};

// An id does not follow from its parameter's name: "panBass" drives `paramBassPan`, and
// "knobLevel" in the next table drives `paramILD`. Look the pair up here and do not build one from
// the other.
inline constexpr Control sliders[] = {
    {"pan",        paramPan},
    {"panDualL",   paramDualL},
    {"panDualR",   paramDualR},
    {"panHaas",    paramHaasDelay},
    {"panRotateL", paramRotateL},
    {"panRotateR", paramRotateR},
    {"panBass",    paramBassPan},
};

inline constexpr Control knobs[] = {
    {"knobITD",       paramITD},
    {"knobMshiftHP",  paramMushiftHP},
    {"knobHaasHP",    paramHaasHP},
    {"knobWidth",     paramWidth},
    {"knobSpectral",  paramSpectral},
    {"knobLevel",     paramILD},
    {"knobMshiftWet", paramMushiftWet},
    {"knobHaasWet",   paramHaasWet},
    {"chorSpeed",     paramChorusSpeed},
    {"chorAmt",       paramChorusAmount},
    {"chorDepth",     paramChorusDepth},
    {"bassITD",       paramBassITD},
    {"eqHz",          paramPeakHz},
    {"eqGain",        paramPeakGain},
    {"eqQ",           paramPeakQ},
};

inline constexpr Caption captions[] = {
    {"widthLabel",     "Width"},
    {"ITDLabel",       "ITD"},
    {"spectralLabel",  "Spectral"},
    {"panLabel",       "Pan"},
    {"widenLabel",     "Widen"},
    {"levelLabel",     "ILD"},
    {"leftLabel",      "Left"},
    {"rightLabel",     "Right"},
    {"wetLabel",       "Wet"},
    {"delayLabel",     "Delay"},
    {"chorSpeedLabel", "Speed"},
    {"chorAmtLabel",   "Amount"},
    {"chorDepthLabel", "Depth"},
    {"lowPanLabel",    "Low"},
    {"highPanLabel",   "High"},
    {"lowITDLabel",    "Low ITD"},
    {"highITDLabel",   "High ITD"},
    {"gainLabel",      "Gain"},
    {"frequencyLabel", "Hz"},
    {"QLabel",         "Q"},
    {"lawLabel",       "Law"},
    {"hpLabel",        "HP"},
    {"LLabel",         "L", letterSize},
    {"RLabel",         "R", letterSize},
    {"MLabel",         "M", letterSize},
    {"SLabel",         "S", letterSize},
};

// "frequencyValue" alone goes below the default size. Its parameter is also the one defined with
// two decimals, where the others have none or one.
inline constexpr Value values[] = {
    {"widthValue",     paramWidth},
    {"ITDValue",       paramITD},
    {"spectralValue",  paramSpectral},
    {"panValue",       paramPan, sliderValueSize},
    {"levelValue",     paramILD},
    {"leftValue",      paramDualL, sliderValueSize},
    {"rightValue",     paramDualR, sliderValueSize},
    {"wetHaasValue",   paramHaasWet},
    {"delayHaasValue", paramHaasDelay, sliderValueSize},
    {"wetMShiftValue", paramMushiftWet},
    {"lowPanValue",    paramBassPan, sliderValueSize},
    {"bassITDValue",   paramBassITD},
    {"chorSpeedValue", paramChorusSpeed},
    {"chorAmtValue",   paramChorusAmount},
    {"chorDepthValue", paramChorusDepth},
    {"gainValue",      paramPeakGain},
    {"frequencyValue", paramPeakHz, 17},
    {"QValue",         paramPeakQ},
    {"rotateLValue",   paramRotateL, sliderValueSize},
    {"rotateRValue",   paramRotateR, sliderValueSize},
    {"hpMShiftValue",  paramMushiftHP},
    {"hpHaasValue",    paramHaasHP},
};
// clang-format on

} // namespace quorel::widgets
