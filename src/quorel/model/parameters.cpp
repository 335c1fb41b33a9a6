/*
 * Creates the plug-in's parameters from fixed definitions. The float parameters come from one
 * table, whose rows go through `makeParameter` to the class that matches their curve; the switch
 * and the two enumerations are made directly in `makeParameters`. Each result is stored at its own
 * index, so the order of the rows has no effect on the order of the parameters.
 */
#include "quorel/model/parameters.h"

#include "quorel/model/pan_mode.h"

namespace quorel {
namespace {

using vanta::mallocNew;
using OwnedParameter = vanta::Owned<vanta::Parameter>;

enum class Curve { linear, logarithmic, bipolar };

constexpr double bipolarShape = 2;

// `min`, `max` and `defaultValue` are in the row's `unit`, with the default inside the range:
// "Peak Hz" is held in kHz, so its minimum of 0.01 means 10 Hz. A logarithmic row needs a minimum
// above 0, since a logarithmic scale cannot reach 0.
struct FloatDefinition {
    ParameterIndex index;
    std::string_view name, unit;
    Curve curve;
    double min, max, defaultValue;
    int decimals;
};

// Projects and automation lanes refer to these names and ranges, down to the third "a" of "Haaas HP" and the
// single-precision minimum of "Peak Q".
// clang-format off
constexpr FloatDefinition floatDefinitions[] = {
    {paramPan,          "Pan",         "°",   Curve::linear,       -90,   90,    0, 0},
    {paramWidth,        "Width",       "%",   Curve::linear,         0,  200,  100, 0},
    {paramITD,          "ITD",         "%",   Curve::linear,         0,  200,  100, 0},
    {paramSpectral,     "Spectral",    "%",   Curve::linear,         0,  200,  100, 0},
    {paramDualL,        "Dual L",      "°",   Curve::linear,       -90,   90,  -90, 0},
    {paramDualR,        "Dual R",      "°",   Curve::linear,       -90,   90,   90, 0},
    {paramILD,          "ILD",         "%",   Curve::linear,         0,  200,  100, 0},
    {paramMushiftHP,    "Mushift HP",  "Hz",  Curve::logarithmic,   10,  400,   10, 0},
    {paramMushiftWet,   "Mushift Wet", "%",   Curve::linear,         0,  100,   50, 0},
    {paramHaasDelay,    "Haas Delay",  "ms",  Curve::bipolar,     -200,  200,   18, 0},
    {paramHaasHP,       "Haaas HP",    "Hz",  Curve::logarithmic,   10,  400,   10, 0},
    {paramHaasWet,      "Haas Wet",    "%",   Curve::linear,         0,  100,  100, 0},
    {paramChorusAmount, "Chor. Amt",   "%",   Curve::linear,         0,  100,   50, 0},
    {paramChorusSpeed,  "Chor. Speed", "Hz",  Curve::logarithmic, 0.23,   10, 0.46, 1},
    {paramChorusDepth,  "Chor. Depth", "ms",  Curve::logarithmic,  0.2, 11.1,  7.4, 1},
    {paramBassITD,      "Bass ITD",    "%",   Curve::linear,         0,  200,    0, 0},
    {paramBassPan,      "Bass Pan",    "°",   Curve::linear,       -90,   90,    0, 0},
    {paramPeakHz,       "Peak Hz",     "kHz", Curve::logarithmic, 0.01,   40,    1, 2},
    {paramPeakGain,     "Peak Gain",   "dB",  Curve::linear,       -24,   24,    9, 1},
    {paramPeakQ,        "Peak Q",      "",    Curve::logarithmic, 0.1f,   15,    1, 1},
    {paramRotateL,      "Rotate L",    "°",   Curve::linear,      -180,  180,  -90, 0},
    {paramRotateR,      "Rotate R",    "°",   Curve::linear,      -180,  180,   90, 0},
};
// clang-format on

template <class Kind, class... Shape>
OwnedParameter makeFloat(const FloatDefinition& d, Shape... shape) {
    // `shape` is empty for linear and logarithmic parameters and holds one extra constructor
    // argument for bipolar ones.
    return mallocNew<Kind>(d.index, d.name, d.unit, d.min, d.max, d.defaultValue, d.decimals, shape...);
}

OwnedParameter makeParameter(const FloatDefinition& definition) {
    if (definition.curve == Curve::linear)
        return makeFloat<vanta::LinearFloatParameter>(definition);
    if (definition.curve == Curve::logarithmic)
        return makeFloat<vanta::LogFloatParameter>(definition);
    // Takes whatever the two tests above let through, so a new `Curve` value needs its own test
    // before this line or it becomes bipolar.
    return makeFloat<vanta::BipolarFloatParameter>(definition, bipolarShape);
}

} // namespace

vanta::Vec<OwnedParameter> makeParameters() {
    // The 25 slots are filled by three assignments and 22 table rows. A new `ParameterIndex` needs
    // one or the other.
    vanta::Vec<OwnedParameter> parameters(numParameters);
    parameters[paramEnabled] = mallocNew<vanta::BoolParameter>(paramEnabled, "Enabled", true);
    // The default is passed as a position in the labels: `quorel2` is 1, which selects "Qor-2".
    // The cast is needed because a scoped enumeration does not convert to `int` by itself.
    parameters[paramPanMode] =
        mallocNew<vanta::EnumParameter>(paramPanMode, "Pan Mode", PAN_MODE_LABELS, int(PanMode::quorel2));
    parameters[paramPanLaw] =
        mallocNew<vanta::EnumParameter>(paramPanLaw, "Pan Law", PAN_LAW_LABELS, int(PanLaw::minus4_5dB));
    // The row's index serves both as the slot and, inside `makeFloat`, as the parameter's own
    // identifier, so the two cannot drift apart.
    for (const FloatDefinition& definition : floatDefinitions)
        parameters[definition.index] = makeParameter(definition);
    return parameters;
}

} // namespace quorel
