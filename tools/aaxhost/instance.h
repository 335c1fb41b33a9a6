#pragma once

#include "tools/aaxhost/controller.h"
#include "tools/aaxhost/module.h"

#include <memory>
#include <span>

namespace aaxhost {

struct ReleaseReference {
    void operator()(Object* object) const { call(object, IACFUnknown::Release); }
};

/// One counted reference to an object of the plug-in's.
using Reference = std::unique_ptr<Object, ReleaseReference>;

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

    /// The effect-parameters object, of its third version.
    Object* parameters() const { return parameters_.get(); }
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
    Object* gui();

private:
    void* addressOf(FieldIndex index, const DeclaredField& field, float* const* inputs,
                    float* const* outputs);

    const Effect& effect_;
    const Component& component_;
    Reference parameters_;
    Reference gui_;

    std::map<FieldIndex, std::vector<std::uint8_t>> privateData_;
    std::vector<void*> context_;
    std::int32_t frames_ = 0;
};

} // namespace aaxhost
