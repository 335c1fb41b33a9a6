#pragma once

#include "tools/aaxhost/controller.h"
#include "tools/aaxhost/module.h"
#include "vanta/aax/unknown.h"

#include <span>

namespace aaxhost {

/// An initialised instance of one of the effect's components. As in any host, one thread at a time may render
/// while the main thread does the rest.
class Instance : vanta::Pinned {
public:
    using State = std::vector<std::uint8_t>; ///< A chunk with its header.

    Instance(const Module& module, int inputs);
    ~Instance();

    Controller controller;
    MidiNode midiInput;
    MidiNode midiOutput;

    AAX_IACFEffectParameters_V3& parameters() const { return *parameters_; }
    /// The identifier at a position of the plug-in's list.
    std::string idAt(int index) const;
    double value(const std::string& id) const;

    /// Has the plug-in fill in the private fields of its context again, as before playback.
    void resetFields();
    /// One block, through a context laid out as the plug-in declared it. Makes no heap call of its own.
    void render(std::span<float* const> inputs, std::span<float* const> outputs, int frames);

    State saveState() const;
    Result loadState(const State& state) const;

    /// The editor object, made and initialised on first use.
    AAX_IACFEffectGUI& gui();

private:
    void* addressOf(FieldIndex index, const DeclaredField& field, float* const* inputs,
                    float* const* outputs);

    const Effect& effect_;
    const Component& component_;
    Reference<AAX_IACFEffectParameters_V3> parameters_;
    Reference<AAX_IACFEffectGUI> gui_;

    std::map<FieldIndex, std::vector<std::uint8_t>> privateData_;
    std::vector<void*> context_;
    std::int32_t frames_ = 0;
};

} // namespace aaxhost
