#pragma once

#include "vanta/gui/element.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace vanta {

enum class ScriptPropertyType : std::int32_t {
    boolean,
    int8,
    uint8,
    int16,
    uint16,
    int32,
    uint32,
    float32,
    float64,
    rgba
};

/// Points to a field of a widget. The alternatives are in the order of `ScriptPropertyType`.
using ScriptField = std::variant<bool*, std::int8_t*, std::uint8_t*, std::int16_t*, std::uint16_t*,
                                 std::int32_t*, std::uint32_t*, float*, double*, RGBA*>;

/// A field that scripts may read and write.
struct ScriptPropertyDesc {
    ScriptPropertyType type;
    std::string_view name;
    /// Gives a null pointer for a widget of a class that has no such field.
    ScriptField (*fieldOf)(UIElement&);
};

/// How a widget class appears to scripts. `describeClass` makes one.
struct ScriptExportClass {
    std::string_view fullClassName;
    const std::type_info* concreteClassInfo;
    std::span<const ScriptPropertyDesc> ownProperties;
    const ScriptExportClass* base; ///< Its properties follow this class's own; may be null.

    constexpr std::string_view wrenClassName() const {
        return fullClassName.substr(fullClassName.rfind('.') + 1);
    }

    /// Null past the last one.
    constexpr const ScriptPropertyDesc* property(std::size_t index) const {
        if (index < ownProperties.size())
            return &ownProperties[index];
        return base ? base->property(index - ownProperties.size()) : nullptr;
    }
};

namespace detail {

/// GCC and Clang both end the signature in "member = &vanta::UILogo::emissiveOn]".
template <auto member>
constexpr auto nameOfMember() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.rfind(':') + 1;
    return signature.substr(start, signature.rfind(']') - start);
}

template <auto member, class Widget, class Field>
constexpr ScriptPropertyDesc describeMember(Field Widget::*) {
    const auto fieldOf = [](UIElement& element) -> ScriptField {
        auto* widget = dynamic_cast<Widget*>(&element);
        return widget ? &(widget->*member) : nullptr;
    };
    const ScriptField alternative(std::in_place_type<Field*>);
    return {ScriptPropertyType(alternative.index()), nameOfMember<member>(), fieldOf};
}

template <auto... members>
inline constexpr std::array<ScriptPropertyDesc, sizeof...(members)> properties{
    describeMember<members>(members)...};

} // namespace detail

/// Exports public fields under their own names. The script's class is the last part of the dotted name.
///
///     constexpr auto lamp = describeClass<UILamp, &UILamp::color, &UILamp::isLit>("acme.gui.UILamp");
template <class Widget, auto... members>
constexpr ScriptExportClass describeClass(std::string_view fullClassName,
                                          const ScriptExportClass* base = nullptr) {
    return {fullClassName, &typeid(Widget), detail::properties<members...>, base};
}

} // namespace vanta
