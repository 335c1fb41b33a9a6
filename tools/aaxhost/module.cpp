/*
 * Registers the plug-in with the module's own host, insists on one effect and picks the component
 * for a number of inputs.
 */
#include "tools/aaxhost/module.h"

namespace aaxhost {

Module::Module(ACFRegisterPlugin* registerPlugin) {
    Object* definition = nullptr;
    vanta::require(callProcedure(registerPlugin, host_.unknown(), &definition) == success,
                   "the plug-in fails to register");
    vanta::require(definition == collection().unknown() && collection().effects.size() == 1,
                   "no one effect is defined");
    // Registration hands over a reference with the definition; kept, it would end the program when
    // the host's object is destroyed.
    call(definition, IACFUnknown::Release);
}

const Component& Module::component(int inputs) const {
    const auto found = std::ranges::find_if(effect().components, [inputs](const Component* component) {
        return (component->properties->integers.at(Property::inputStemFormat) & 0xFFFF) == inputs;
    });
    vanta::require(found != effect().components.end(), "no component has that many inputs");
    return **found;
}

} // namespace aaxhost
