/*
 * Runs one instance of a plug-in from its recorded description, in the role of the host. The
 * constructor creates and initialises the parameters object and prepares the private data;
 * `render` then fills the context and calls the plug-in's procedure block by block. The controller
 * is shared by the parameters and the GUI, which is made only on demand. The destructor shuts both
 * down and checks that no parameter is still registered.
 */
#include "tools/aaxhost/instance.h"

namespace aaxhost {
namespace {

using Kind = DeclaredField::Kind;
using Parameters = AAX_IACFEffectParameters;

// A refused query gives null and does not end the program; `create` decides whether that matters.
Reference query(Object* object, const Uid& id) {
    void* found = nullptr;
    if (call(object, IACFUnknown::QueryInterface, id, &found) != success)
        return nullptr;
    return Reference(static_cast<Object*>(found));
}

/// The object that `procedure` makes, which must answer each of `ids` with the same interface; initialised.
template <class Interface>
Reference create(const Effect& effect, ProcedureID procedure, std::initializer_list<Uid> ids,
                 Controller& controller) {
    // `at` throws if the effect never registered this procedure.
    Object* made = callProcedure(effect.procedures.at(procedure));
    Reference object;
    for (const Uid& id : ids) {
        Reference answer = query(made, id);
        // The first answer only has to be non-null, and each later one must be the same pointer.
        // If version 1 yields p, versions 2 and 3 must yield p as well, so one table serves them
        // all.
        vanta::require(answer != nullptr && (object == nullptr || answer == object),
                       "the plug-in's object lacks one of its interfaces");
        object = std::move(answer);
    }
    requireSuccess(call(object.get(), Interface::Initialize, controller.unknown()));
    return object;
}

} // namespace

// The context gets one slot per declared field, so the field indices must run from 0 without gaps.
// With three fields, an index of 3 makes `at` throw in `render`.
Instance::Instance(const Module& module, int inputs)
    : effect_(module.effect()), component_(module.component(inputs)), context_(component_.fields.size()) {
    // The stems are set before the parameters object exists, because it may ask the controller for
    // them as soon as it is initialised.
    controller.inputStem = StemFormat(component_.properties->integers.at(Property::inputStemFormat));
    controller.outputStem = StemFormat(component_.properties->integers.at(Property::outputStemFormat));
    parameters_ = create<Parameters>(
        effect_, ProcedureID::createEffectParameters,
        {ids::IAAXEffectParametersV1, ids::IAAXEffectParametersV2, ids::IAAXEffectParametersV3}, controller);
    // Lets the plug-in reach its parameters by querying the controller. This comes before any GUI
    // can be created.
    controller.offer(ids::IAAXEffectParametersV1, parameters_.get());
    resetFields();
}

// The GUI goes first, while the parameters it may use are still initialised. Registrations are
// checked last, since `Uninitialize` is the plug-in's final chance to remove them.
Instance::~Instance() {
    if (gui_)
        requireSuccess(call(gui_.get(), AAX_IACFEffectGUI::Uninitialize));
    requireSuccess(call(parameters_.get(), Parameters::Uninitialize));
    vanta::require(controller.registered.empty(), "the plug-in has left parameters registered");
}

std::string Instance::idAt(int index) const {
    HostString id;
    requireSuccess(call(parameters_.get(), Parameters::GetParameterIDFromIndex, index, id.object()));
    return id.text;
}

double Instance::value(const std::string& id) const {
    double normalized = 0;
    requireSuccess(call(parameters_.get(), Parameters::GetParameterNormalizedValue, id.c_str(), &normalized));
    return normalized;
}

// Hands the plug-in zeroed blocks of the declared size to set up. It must run before the first
// `render`, because `addressOf` looks these blocks up with `at`.
void Instance::resetFields() {
    for (const auto& [index, field] : component_.fields) {
        if (field.kind != Kind::privateData)
            continue;
        std::vector<std::uint8_t>& data = privateData_[index];
        data.assign(std::size_t(field.size), 0);
        requireSuccess(call(parameters_.get(), Parameters::ResetFieldData, index, data.data(),
                            std::uint32_t(data.size())));
    }
}

void* Instance::addressOf(FieldIndex index, const DeclaredField& field, float* const* inputs,
                          float* const* outputs) {
    switch (field.kind) {
    case Kind::audioIn: return const_cast<float**>(inputs);
    case Kind::audioOut: return const_cast<float**>(outputs);
    // The slot holds the address of the frame count and not the count itself, so it points to a
    // member that outlives the call.
    case Kind::bufferLength: return &frames_;
    case Kind::privateData: return privateData_.at(index).data();
    case Kind::midiNode:
        if (field.nodeType == MidiNodeType::localInput)
            return midiInput.object();
        return field.nodeType == MidiNodeType::localOutput ? midiOutput.object() : nullptr;
    // Meters get a null slot.
    default: return nullptr;
    }
}

void Instance::render(std::span<float* const> inputs, std::span<float* const> outputs, int frames) {
    frames_ = frames;
    // The slots are refilled for every block, since the caller may pass other audio buffers each
    // time.
    for (const auto& [index, field] : component_.fields)
        context_.at(std::size_t(index)) = addressOf(index, field, inputs.data(), outputs.data());
    // The procedure takes a range of contexts, here a range of one.
    void* const contexts[] = {context_.data()};
    callProcedure(component_.render, std::begin(contexts), std::end(contexts));
    // Input packets count for one block only, while those that the plug-in posts to `midiOutput`
    // stay until the caller removes them. The position moves after the call, so the plug-in sees
    // where its block starts: 0, then 512, then 1024 for blocks of 512.
    midiInput.packets.clear();
    controller.position += frames;
}

Instance::State Instance::saveState() const {
    TypeID id = 0;
    std::uint32_t size = 0;
    requireSuccess(call(parameters_.get(), Parameters::GetChunkIDFromIndex, 0, &id));
    requireSuccess(call(parameters_.get(), Parameters::GetChunkSize, id, &size));
    // The reported size leaves out the header, so 100 makes a state of `sizeof(ChunkHeader)` +
    // 100. Only the chunk at index 0 is saved.
    State state(sizeof(ChunkHeader) + size);
    auto* chunk = reinterpret_cast<ChunkHeader*>(state.data());
    chunk->chunkID = id;
    requireSuccess(call(parameters_.get(), Parameters::GetChunk, id, chunk));
    return state;
}

// Expects the layout that `saveState` writes, header first, and takes the chunk's id from it. The
// plug-in's result is returned unchecked so that a caller can observe a refusal.
Result Instance::loadState(const State& state) const {
    const auto* chunk = reinterpret_cast<const ChunkHeader*>(state.data());
    return call(parameters_.get(), Parameters::SetChunk, chunk->chunkID, chunk);
}

// Later calls return the same object, which the instance keeps until its end.
Object* Instance::gui() {
    if (!gui_)
        gui_ = create<AAX_IACFEffectGUI>(effect_, ProcedureID::createEffectGUI, {ids::IAAXEffectGUIV1},
                                         controller);
    return gui_.get();
}

} // namespace aaxhost
