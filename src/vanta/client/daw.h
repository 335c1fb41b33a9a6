#pragma once

#include <cstdint>
#include <string_view>

namespace vanta {

enum class PluginFormat : std::int32_t { vst2 = 0, vst3 = 1, aax = 2, clap = 5, flp = 6 };

/// The host applications that the framework can tell apart.
enum class DAW : std::int32_t {
    unknown = 0,
    reaper = 1,
    protools = 2,
    cubase = 3,
    nuendo = 4,
    cakewalk = 5,
    fruity = 7,
    samplitude = 8,
    live = 9,
    melodyne = 12,
    vstmanlib = 13,
    aulab = 14,
    forte = 15,
    chainer = 16,
    audition = 17,
    orion = 18,
    sawstudio = 20,
    logic = 21,
    garageband = 22,
    digital = 23,
    standalone = 24,
    audiomulch = 25,
    presonus = 26,
    vsthost = 27,
    vst3plugintesthost = 28,
    ardour = 29,
    clapValidator = 30,
    clapInfo = 31,
    obsStudio = 32, ///< Known only by its vendor's name, so never by `identifyDAW`.
    bitwig = 33,
};

/// Recognises a host by a part of its product name, in any letter case.
DAW identifyDAW(std::string_view hostName);

} // namespace vanta
