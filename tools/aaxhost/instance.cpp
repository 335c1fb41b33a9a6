#include "tools/aaxhost/instance.h"

namespace aaxhost {
namespace {

using Kind = DeclaredField::Kind;

void requireSuccess(Result result) {
    vanta::require(result == success, "the plug-in has refused a call that it must accept");
}

template <class Interface>
Reference<Interface> create(const Effect& effect, ProcedureID procedure, Controller& controller) {
    Reference<Interface> object = query<Interface>(effect.procedures.at(procedure)());
    vanta::require(object != nullptr, "the plug-in's object lacks its interface");
    requireSuccess(object->Initialize(controller.unknown()));
    return object;
}

} // namespace

Instance::Instance(const Module& module, int inputs)
    : effect_(module.effect()), component_(module.component(inputs)), context_(component_.fields.size()) {
    controller.inputStem = StemFormat(component_.properties->integers.at(Property::inputStemFormat));
    controller.outputStem = StemFormat(component_.properties->integers.at(Property::outputStemFormat));
    parameters_ =
        create<AAX_IACFEffectParameters_V3>(effect_, ProcedureID::createEffectParameters, controller);
    controller.offer<AAX_IACFEffectParameters>(parameters_.get());
    resetFields();
}

Instance::~Instance() {
    if (gui_)
        requireSuccess(gui_->Uninitialize());
    requireSuccess(parameters_->Uninitialize());
    vanta::require(controller.registered.empty(), "the plug-in has left parameters registered");
}

std::string Instance::idAt(int index) const {
    HostString id;
    requireSuccess(parameters_->GetParameterIDFromIndex(index, &id));
    return id.text;
}

double Instance::value(const std::string& id) const {
    double normalized = 0;
    requireSuccess(parameters_->GetParameterNormalizedValue(id.c_str(), &normalized));
    return normalized;
}

void Instance::resetFields() {
    for (const auto& [index, field] : component_.fields) {
        if (field.kind != Kind::privateData)
            continue;
        std::vector<std::uint8_t>& data = privateData_[index];
        data.assign(std::size_t(field.size), 0);
        requireSuccess(parameters_->ResetFieldData(index, data.data(), std::uint32_t(data.size())));
    }
}

void* Instance::addressOf(FieldIndex index, const DeclaredField& field, float* const* inputs,
                          float* const* outputs) {
    switch (field.kind) {
    case Kind::audioIn: return const_cast<float**>(inputs);
    case Kind::audioOut: return const_cast<float**>(outputs);
    case Kind::bufferLength: return &frames_;
    case Kind::privateData: return privateData_.at(index).data();
    case Kind::midiNode:
        if (field.nodeType == MidiNodeType::localInput)
            return &midiInput;
        return field.nodeType == MidiNodeType::localOutput ? &midiOutput : nullptr;
    default: return nullptr;
    }
}

void Instance::render(std::span<float* const> inputs, std::span<float* const> outputs, int frames) {
    frames_ = frames;
    for (const auto& [index, field] : component_.fields)
        context_.at(std::size_t(index)) = addressOf(index, field, inputs.data(), outputs.data());
    void* const contexts[] = {context_.data()};
    component_.render(std::begin(contexts), std::end(contexts));
    midiInput.packets.clear();
    controller.position += frames;
}

Instance::State Instance::saveState() const {
    TypeID id = 0;
    std::uint32_t size = 0;
    requireSuccess(parameters_->GetChunkIDFromIndex(0, &id));
    requireSuccess(parameters_->GetChunkSize(id, &size));
    State state(sizeof(Chunk) + size);
    auto* chunk = reinterpret_cast<Chunk*>(state.data());
    chunk->chunkID = id;
    requireSuccess(parameters_->GetChunk(id, chunk));
    return state;
}

Result Instance::loadState(const State& state) const {
    const auto* chunk = reinterpret_cast<const Chunk*>(state.data());
    return parameters_->SetChunk(chunk->chunkID, chunk);
}

AAX_IACFEffectGUI& Instance::gui() {
    if (!gui_)
        gui_ = create<AAX_IACFEffectGUI>(effect_, ProcedureID::createEffectGUI, controller);
    return *gui_;
}

} // namespace aaxhost
