#pragma once

#include "vanta/client/client.h"
#include "vanta/vst3/abi.h"

#include <optional>

namespace vanta::vst3 {

inline constexpr ParamID bypassID = 998;
inline constexpr ParamID programID = 999;

/// Which of `count` equal steps a normalized value falls in.
constexpr int stepOf(double normalized, int count) {
    return normalized > 0 ? int(std::min(normalized * count, count - 1.0)) : 0;
}

/// VST3 has no controller messages: hosts send them as changes of parameters that exist for that alone.
struct MidiController {
    static constexpr int channels = 16;
    static constexpr int perChannel = pitchBendController + 1;
    static constexpr int count = channels * perChannel;
    static constexpr ParamID firstID = 0x6D636D00;

    int channel;
    int number;

    constexpr ParamID id() const { return firstID + ParamID(channel * perChannel + number); }
};

/// The parameters that a host sees, in the order of its list: the adapter's bypass, the program change, the
/// client's own with their indices as IDs, and the MIDI controllers of a client that receives MIDI.
///
/// Any thread may use it. Values are normalized; only descriptions and texts call the heap.
class ParameterList {
public:
    explicit ParameterList(Client& client);

    int count() const;
    std::optional<ParamID> idAt(std::int64_t position) const;
    bool contains(ParamID id) const { return kindOf(id) != Kind::unknown; }
    std::optional<MidiController> midiController(ParamID id) const;
    ParameterInfo describe(ParamID id) const;

    /// 0 for an unknown ID.
    double get(ParamID id) const;
    /// False for an unknown ID.
    bool set(ParamID id, double value);
    /// The same from a block's automation, which a client's parameter takes in single precision.
    void setParamValue(ParamID id, double value);
    bool isBypassed() const { return bypassed_; }
    /// Whether a program has been loaded since the last call: the host must then be told that the client's
    /// parameters changed.
    bool takeProgramChange() { return programChanged_.exchange(false); }

    std::optional<std::string> toText(ParamID id, double value) const;
    std::optional<double> fromText(ParamID id, std::string_view text) const;
    /// Only the adapter's own two have a plain form; for the rest, the host gets the normalized value.
    double toPlain(ParamID id, double value) const;
    double fromPlain(ParamID id, double plain) const;

private:
    enum class Kind { bypass, program, client, midi, unknown };
    using MidiValues = std::array<std::atomic<double>, MidiController::count>;

    Kind kindOf(ParamID id) const;
    int programAt(double value) const { return stepOf(value, lastProgram_ + 1); }

    Client& client_;
    int lastProgram_;
    std::atomic<bool> bypassed_ = false;
    std::atomic<bool> programChanged_ = false;
    Owned<MidiValues> midiValues_; ///< Null unless the client receives MIDI.
};

} // namespace vanta::vst3
