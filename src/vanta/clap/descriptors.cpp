/*
 * Fills the buffers and the feature list to which the two CLAP descriptors in the header already
 * point. The constructor copies the client's texts, formats the version as in "1.4.2", and leaves
 * the features to listFeatures, which asks the client which channel layouts are legal.
 */
#include "vanta/clap/descriptors.h"

#include "vanta/core/fatal.h"
#include "vanta/core/text.h"

#include <cstdio>

namespace vanta::clap {
namespace {

/// By `PluginCategory`; the two "other" categories have none.
constexpr const char* categoryFeatures[] = {
    "analyzer",         "delay",  "distortion", "compressor",   "equalizer", "utility",     "chorus",
    "pitch-correction", "reverb", nullptr,      "drum-machine", "sampler",   "synthesizer", nullptr,
};

} // namespace

Descriptors::Descriptors(const Client& client) {
    const PluginInfo& info = client.info();
    copyText(id_, info.clapIdentifier);
    copyText(providerID_, info.clapPresetProviderIdentifier);
    copyText(name_, info.pluginName);
    copyText(vendor_, info.vendorName);
    copyText(url_, info.pluginHomepage);
    const PluginVersion& version = info.publicVersion;
    std::snprintf(version_, sizeof version_, "%d.%d.%d", version.major, version.minor, version.patch);
    listFeatures(client);
}

void Descriptors::listFeatures(const Client& client) {
    const PluginInfo& info = client.info();
    const auto category = std::size_t(info.category);
    // The category indexes the table below, so it is checked first. A negative one becomes huge in
    // the cast and fails as well.
    require(category < std::size(categoryFeatures), "the plug-in's category is invalid");
    const auto serves = [&](int channels) {
        return client.isLegalIO({info.isSynth ? 0 : channels, channels});
    };

    // At most four of the eight slots are filled, as in "instrument", "mono", "stereo",
    // "synthesizer". The zeroed rest, or a null category, ends the list.
    const char** next = features_;
    *next++ = info.isSynth ? "instrument" : "audio-effect";
    if (serves(1))
        *next++ = "mono";
    if (serves(2))
        *next++ = "stereo";
    *next = categoryFeatures[category];
}

} // namespace vanta::clap
