#pragma once

#include "vanta/core/bytes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vanta {

enum class PluginCategory : std::int32_t {
    invalid = -1,
    analyzer = 0,
    delay,
    distortion,
    dynamics,
    equalizer,
    imaging, ///< Imaging and utility effects.
    modulation,
    pitch,
    reverb,
    otherEffect,
    drums,
    sampler,
    synthesizer,
    otherInstrument,
};

struct PluginVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    /// 0x00MMmmpp, as saved states carry it.
    constexpr std::int32_t packed() const { return major << 16 | minor << 8 | patch; }
};

using FourCharID = std::array<char, 4>;

/// The identifier as a number, with its first character in the highest byte.
constexpr std::uint32_t toInteger(FourCharID id) {
    return fourCC({id.data(), id.size()});
}

/// What a plug-in says about itself. The texts are constants that outlive the client.
struct PluginInfo {
    std::string_view vendorName = "Unknown Vendor";
    FourCharID vendorUniqueID = {'N', 'o', 'n', 'e'};
    std::string_view vendorSupportEmail = {};
    std::string_view pluginName = "Unnamed Plug-in";
    std::string_view pluginHomepage = {};
    FourCharID pluginUniqueID = {'N', 'o', 'n', 'e'};
    PluginVersion publicVersion = {};
    bool hasGUI = false;
    bool isSynth = false;
    bool receivesMIDI = false;
    bool sendsMIDI = false; ///< A plug-in that sends MIDI also receives it.
    PluginCategory category = PluginCategory::analyzer;
    std::string_view vstBundleIdentifier = {};
    std::string_view auBundleIdentifier = {};
    std::string_view aaxIdentifier = {};
    std::string_view clapIdentifier = {};
    std::string_view clapPresetProviderIdentifier = {};
};

/// One pair of channel counts that a plug-in accepts.
struct LegalIO {
    int numInputChannels = 0;
    int numOutputChannels = 0;

    bool operator==(const LegalIO&) const = default;
};

} // namespace vanta
