/*
 * Tells the host what the plug-in is: one effect with its names, category, properties and
 * procedures, and under it a component for each of the client's legal layouts.
 * `getEffectDescriptions` drives this: `componentFor` turns a layout into a
 * `ComponentDescription`, which `describeAAXComponent` passes on as fields, properties and the
 * render procedure. Answers are gathered by bitwise OR, so a refused call does not stop the ones
 * after it but still shows in the result; this relies on `success` being zero. A host object that
 * cannot be made ends the function concerned at once.
 */
#include "vanta/aax/describe.h"

#include "vanta/aax/effect_gui.h"
#include "vanta/aax/render_context.h"
#include "vanta/core/text.h"

#include <string>

namespace vanta::aax {
namespace {

using Collection = AAX_IACFCollection;
using Effect = AAX_IACFEffectDescriptor;
using Component = AAX_IACFComponentDescriptor;

// Both limits count characters without the terminator.
constexpr std::size_t longestEffectName = 31;
constexpr std::size_t longestPackageName = 16;
/// Samples: the latency of every mode, which the host can then compensate from the start.
constexpr std::int32_t declaredLatency = 63;

StemFormat stemOf(int channels) {
    // The cast turns a negative count into a huge one, so this one comparison catches both ends,
    // and either gives `noStem`.
    return std::size_t(channels) < stemOfChannelCount.size() ? stemOfChannelCount[std::size_t(channels)]
                                                             : noStem;
}

ComponentDescription componentFor(const PluginInfo& info, LegalIO layout) {
    PluginInfo audioSuite = info;
    // Raises the second character in a copy, so that the AudioSuite form gets an identifier of its
    // own: for the code "Abcd" in stereo, the native one is "Ab22" and this one "Ac22".
    // `productID` below still comes from the unchanged `info`. A change to this scheme would
    // change the identifiers.
    audioSuite.pluginUniqueID[1] = char(audioSuite.pluginUniqueID[1] + 1);
    ComponentDescription description = {
        .inputStem = stemOf(layout.numInputChannels),
        .outputStem = stemOf(layout.numOutputChannels),
        .canBypass = true,
        .manufacturerID = toInteger(info.vendorUniqueID),
        .productID = toInteger(info.pluginUniqueID),
        .nativePluginID = nativePluginID(info, layout),
        .audioSuitePluginID = nativePluginID(audioSuite, layout),
        .latencyContribution = declaredLatency,
    };
    // The global MIDI node and the meters keep their defaults, disabled and empty, so `addFields`
    // fills their positions with placeholders.
    description.inputMidi.enabled = info.receivesMIDI;
    description.outputMidi.enabled = info.sendsMIDI;
    description.transport.enabled = true;
    return description;
}

/// Adds `name`, and a cut form too when it is longer than the host's narrow places.
template <std::size_t longest, class Interface>
Result addNames(const HostWrapper<Interface>& host, Result (Interface::*add)(const char*),
                std::string_view name) {
    // The full name goes first. The temporary string gives it a terminator and lasts until the
    // call returns.
    const Result result = host.call(add, std::string(name).c_str());
    // A name of exactly the longest length needs no second form: with a limit of 31, a name of 31
    // characters is added once and one of 32 twice.
    if (name.size() <= longest)
        return result;
    char cut[longest + 1];
    copyText(cut, name);
    return result | host.call(add, cut);
}

Result addFields(const AAX_VComponentDescriptor& component, const ComponentDescription& description) {
    // Every position must be declared as something, or the later ones would move.
    const auto addPlaceholder = [&](Field field) {
        // A float's worth of private data, which holds the position and nothing more.
        return component.call(&Component::AddPrivateData, field, sizeof(float), 0);
    };
    const auto addNode = [&](Field field, MidiNodeType type, const MidiNodeDescription& node) {
        return node.enabled
                   ? component.call(&Component::AddMIDINode, field, type, node.name, node.channelMask)
                   : addPlaceholder(field);
    };
    const std::span<const TypeID> meters = description.meters;

    // A field added here must have its counterpart in the context that the render procedure
    // receives, since each is known by its position.
    Result result = addNode(globalMidiField, MidiNodeType::global, description.globalMidi);
    result |= addNode(midiInputField, MidiNodeType::localInput, description.inputMidi);
    result |= addNode(midiOutputField, MidiNodeType::localOutput, description.outputMidi);
    result |= addNode(transportField, MidiNodeType::transport, description.transport);
    result |= component.call(&Component::AddAudioIn, inputsField);
    result |= component.call(&Component::AddAudioOut, outputsField);
    result |= component.call(&Component::AddAudioBufferLength, framesField);
    // The field has the size of a pointer: the render context refers to the client and does not
    // contain it.
    result |= component.call(&Component::AddPrivateData, clientField, sizeof(AAXClient*), 0);
    result |= meters.empty() ? addPlaceholder(metersField)
                             : component.call(&Component::AddMeters, metersField, meters.data(),
                                              std::uint32_t(meters.size()));
    return result;
}

Result addProperties(AAX_VPropertyMap& properties, const ComponentDescription& description) {
    Result result = success;
    const auto add = [&](Property property, auto value) {
        // Every value passes through a 32-bit integer, so a flag arrives as 1 or 0 and a stem
        // format as its number.
        result |= properties.AddProperty(property, std::int32_t(value));
    };
    // Left out altogether when false, whereas `canBypass` below is written either way.
    if (description.usesClientGUI)
        add(Property::usesClientGUI, true);
    add(Property::latencyContribution, description.latencyContribution);
    add(Property::inputStemFormat, description.inputStem);
    add(Property::outputStemFormat, description.outputStem);
    add(Property::canBypass, description.canBypass);
    add(Property::manufacturerID, description.manufacturerID);
    add(Property::productID, description.productID);
    add(Property::nativePluginID, description.nativePluginID);
    // Without an AudioSuite identifier neither property is added, so the ban on reversing goes
    // only with a component that has that form.
    if (description.audioSuitePluginID) {
        add(Property::audioSuitePluginID, *description.audioSuitePluginID);
        add(Property::disableAudioSuiteReverse, true);
    }
    return result;
}

/// Every render reads the transport, which the host wants to know of beforehand.
Result declareEffectProperties(AAX_VEffectDescriptor& effect) {
    // The map belongs to the effect's wrapper, so it must not be deleted here.
    AAX_VPropertyMap* properties = effect.NewPropertyMap();
    if (properties == nullptr)
        return nullObject;
    const Result result = properties->AddProperty(Property::usesTransport, true);
    return result | effect.call(&Effect::SetProperties, properties->get());
}

} // namespace

TypeID nativePluginID(const PluginInfo& info, LegalIO layout) {
    // With the code "Abcd", one input and two outputs give "Ab12". Each count has a single
    // character, which is a digit only up to 9.
    return toInteger({info.pluginUniqueID[0], info.pluginUniqueID[1], char('0' + layout.numInputChannels),
                      char('0' + layout.numOutputChannels)});
}

Result describeAAXComponent(AAX_VEffectDescriptor& effect, const ComponentDescription& description) {
    AAX_VComponentDescriptor* component = effect.NewComponentDescriptor();
    if (component == nullptr)
        return nullObject;
    // Fields and properties are filled in before the component is handed to the effect, and the
    // property map before it goes along with the render procedure.
    Result result = addFields(*component, description);
    AAX_VPropertyMap* properties = component->NewPropertyMap();
    if (properties == nullptr)
        return nullObject;
    result |= addProperties(*properties, description);
    result |= component->call(&Component::AddProcessProc_Native, renderProcCallback, properties->get(),
                              nullptr, nullptr, nullptr);
    // The component is added even if an earlier call was refused; the refusal survives in the OR,
    // and `getEffectDescriptions` then keeps the whole effect back.
    return result | effect.call(&Effect::AddComponent, component->get());
}

Result getEffectDescriptions(AAX_VCollection& collection, const Client& client,
                             CreateObjectProc createEffectParameters) {
    AAX_VEffectDescriptor* effect = collection.NewDescriptor();
    if (effect == nullptr)
        return nullObject;
    const PluginInfo& info = client.info();

    // The same name serves the effect and the package, but the two have different limits: a name
    // of 20 characters is cut for the package alone.
    Result result = addNames<longestEffectName>(*effect, &Effect::AddName, info.pluginName);
    result |= addNames<longestPackageName>(collection, &Collection::AddPackageName, info.pluginName);
    result |= effect->call(&Effect::AddCategory, categoryBits[std::size_t(info.category)]);
    result |= declareEffectProperties(*effect);
    // All layouts go into the same effect and share its names and procedures; their native
    // identifiers differ by the channel digits.
    for (const LegalIO layout : client.legalIOs())
        result |= describeAAXComponent(*effect, componentFor(info, layout));
    result |= effect->call(&Effect::AddProcPtr, createEffectParameters, ProcedureID::createEffectParameters);
    // A plug-in without an editor registers no procedure for making one.
    if (info.hasGUI)
        result |= effect->call(&Effect::AddProcPtr, createEffectGUI, ProcedureID::createEffectGUI);

    // The effect joins the collection only when everything above succeeded, so the host is not
    // offered a half-described one. The manufacturer and version are set regardless.
    if (result == success)
        result =
            collection.call(&Collection::AddEffect, std::string(info.aaxIdentifier).c_str(), effect->get());
    result |= collection.call(&Collection::SetManufacturerName, std::string(info.vendorName).c_str());
    return result | collection.call(&Collection::SetPackageVersion, std::uint32_t(info.publicVersion.major));
}

} // namespace vanta::aax
