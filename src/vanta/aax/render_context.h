#pragma once

#include "vanta/aax/abi.h"

namespace vanta::aax {

class AAXClient;

/// What the host hands the render procedure for one instance. The plug-in declares each field by its
/// position; one that it has no use for points to a placeholder.
struct RenderContext {
    const float* const* inputs;
    float* const* outputs;
    const std::int32_t* frames;
    AAX_IMIDINode* midiInput;
    AAX_IMIDINode* midiOutput;
    AAX_IMIDINode* globalMidi;
    AAX_IMIDINode* transport;
    AAXClient* const* client; ///< Memory of the host's, filled in by `AAXClient::ResetFieldData`.
    float* const* meters;
};

/// The positions in a `RenderContext`.
enum Field : FieldIndex {
    inputsField,
    outputsField,
    framesField,
    midiInputField,
    midiOutputField,
    globalMidiField,
    transportField,
    clientField,
    metersField,
    numFields,
};

static_assert(sizeof(RenderContext) == numFields * sizeof(void*));
static_assert(offsetof(RenderContext, client) == clientField * sizeof(void*));

/// The `RenderProc` of every component.
void renderProcCallback(void* const* first, const void* last);

} // namespace vanta::aax
