#pragma once

#include "vanta/vst3/parameter_list.h"
#include "vanta/vst3/ramp.h"

namespace vanta::vst3 {

/// Plays the parameter changes that come with one block: `begin`, `advanceTo` for each sub-block, `finish`.
class Automation {
public:
    Automation(Client& client, ParameterList& parameters);

    /// Takes the host's queues, which must live until `finish`. Those of MIDI controllers are left out.
    void begin(IParameterChanges* changes);
    /// Whether the block has nothing to play, and so needs no cutting.
    bool isIdle() const { return lanes_.empty() && !programChange_; }
    void advanceTo(int frame);
    /// Leaves every parameter at its last point.
    void finish();

private:
    struct Lane {
        ParamID id;
        Ramp ramp;
    };

    std::optional<ParamID> targetOf(ParamID sent) const;
    void changeProgram();

    Client& client_;
    ParameterList& parameters_;
    Vec<Lane> lanes_;
    /// Never ramped: that would load every preset on the way.
    std::optional<Point> programChange_;
};

} // namespace vanta::vst3
