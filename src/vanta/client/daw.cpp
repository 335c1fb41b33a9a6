/*
 * Recognises a host application by searching its lower-cased name for known fragments in table
 * order, and gives `DAW::unknown` when none is found.
 */
#include "vanta/client/daw.h"

#include "vanta/core/text.h"

#include <algorithm>

namespace vanta {
namespace {

// `text` has to be in lower case: `identifyDAW` lowers the host's name but searches for `text` as
// it stands, so an entry with a capital letter would never match.
struct KnownHost {
    std::string_view text;
    DAW daw;
};

/// The first match wins, so the order matters.
constexpr KnownHost knownHosts[] = {
    {"reaper", DAW::reaper},
    {"cubase", DAW::cubase},
    {"nuendo", DAW::nuendo},
    {"cakewalk", DAW::cakewalk},
    {"samplitude", DAW::samplitude},
    {"fruity", DAW::fruity},
    {"live", DAW::live},
    {"melodyne", DAW::melodyne},
    {"vstmanlib", DAW::vstmanlib},
    {"aulab", DAW::aulab},
    {"garageband", DAW::garageband},
    {"forte", DAW::forte},
    {"chainer", DAW::chainer},
    {"audition", DAW::audition},
    {"orion", DAW::orion},
    {"sawstudio", DAW::sawstudio},
    {"logic", DAW::logic},
    {"digital", DAW::digital},
    {"audiomulch", DAW::audiomulch},
    {"presonus", DAW::presonus},
    {"vst3plugintesthost", DAW::vst3plugintesthost},
    {"vsthost", DAW::vsthost},
    {"protools", DAW::protools},
    {"ardour", DAW::ardour},
    {"standalone", DAW::standalone},
    {"clap-validator", DAW::clapValidator},
    {"clap-info", DAW::clapInfo},
    {"bitwig", DAW::bitwig},
};

} // namespace

DAW identifyDAW(std::string_view hostName) {
    std::string name(hostName);
    std::transform(name.begin(), name.end(), name.begin(), toLowerAscii);
    // A name that contains both "cubase" and "live" gives `DAW::cubase`, whose entry comes first.
    // An empty name matches no entry.
    for (const KnownHost& host : knownHosts) {
        if (name.find(host.text) != std::string::npos)
            return host.daw;
    }
    return DAW::unknown;
}

} // namespace vanta
