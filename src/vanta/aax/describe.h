#pragma once

#include "vanta/aax/descriptors.h"
#include "vanta/client/client.h"

namespace vanta::aax {

struct MidiNodeDescription {
    const char* name;
    bool enabled = false;
    std::uint32_t channelMask = 0xFFFF;
};

/// One channel layout of the effect, which the host offers as a plug-in of its own.
struct ComponentDescription {
    MidiNodeDescription globalMidi = {"GlobalMIDI"};
    MidiNodeDescription inputMidi = {"InputMIDI"};
    MidiNodeDescription outputMidi = {"OutputMIDI"};
    MidiNodeDescription transport = {"Transport"};
    std::span<const TypeID> meters = {};
    StemFormat inputStem = stemOfChannelCount[1];
    StemFormat outputStem = stemOfChannelCount[1];
    bool usesClientGUI = false;
    bool canBypass = false;
    TypeID manufacturerID = 0;
    TypeID productID = 0;
    TypeID nativePluginID = 0;
    std::optional<TypeID> audioSuitePluginID = {};
    std::int32_t latencyContribution = 0; ///< Samples.
};

/// The first two characters of the plug-in's code, then a digit for each channel count. Projects store it.
TypeID nativePluginID(const PluginInfo& info, LegalIO layout);

// Both answer the bitwise OR of the host's answers.

Result describeAAXComponent(AAX_VEffectDescriptor& effect, const ComponentDescription& description);
/// Describes `client` as one effect with a component for each legal layout.
Result getEffectDescriptions(AAX_VCollection& collection, const Client& client,
                             CreateObjectProc createEffectParameters);

} // namespace vanta::aax
