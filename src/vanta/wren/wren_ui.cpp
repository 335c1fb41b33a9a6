/*
 * Connects the foreign members of the "ui" module to the widget tree. A handler is picked by
 * class, static or not, and signature. An Element stores a widget pointer, null until an id is
 * found; the methods in its table get that widget in an ElementCall and do not run without one.
 * Property calls turn a class index and a property index into a typed field pointer, and unusable
 * arguments leave the widget unchanged.
 */
#include "vanta/wren/wren_ui.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vanta {
namespace {

using wrenvm::Slots;

/// The number in a slot, truncated. Nothing for another kind of value, for NaN, or outside the limits.
std::optional<std::int64_t> integerIn(const Slots& slots, int slot, double lowest, double highest) {
    // Comparisons with NaN are false, so NaN stands in for a value that is no number and the range
    // test refuses both. 2.9 gives 2, and -0.5 passes a lowest limit of 0.
    const double value = std::trunc(slots.number(slot).value_or(std::nan("")));
    return value >= lowest && value <= highest ? std::optional(std::int64_t(value)) : std::nullopt;
}

/// A call on an `Element` that has a widget. An argument of the wrong kind makes it do nothing.
struct ElementCall {
    const ScriptEnvironment& environment;
    UIElement& widget;
    Slots& slots;

    /// What the class index in slot 1 and the property index in slot 2 name, if the widget has it.
    ScriptField field() const {
        // The subtraction is done in double, so that with no classes the limit is -1 and no index
        // passes.
        const auto classIndex = integerIn(slots, 1, 0, double(environment.classes.size()) - 1);
        const auto index = integerIn(slots, 2, 0, INT32_MAX);
        const ScriptPropertyDesc* property =
            classIndex && index ? environment.classes[std::size_t(*classIndex)].property(std::size_t(*index))
                                : nullptr;
        // The default is a null bool pointer, so callers have one null test for a bad index and
        // for a widget of another class.
        return property ? property->fieldOf(widget) : ScriptField();
    }

    RGBA* colorField() const {
        const ScriptField any = field();
        RGBA* const* color = std::get_if<RGBA*>(&any);
        return color ? *color : nullptr;
    }

    template <class Field>
    void store(Field* target, std::optional<Field> value) const {
        // The value already has the field's type, so setting 0.1 again on a float compares equal
        // and does not mark the widget dirty.
        if (target && value && *target != *value) {
            *target = *value;
            widget.setDirtyWhole();
        }
    }
};

void setPosition(const ElementCall& call) {
    // Far beyond any screen, and small enough that no sum or difference of coordinates overflows.
    constexpr double farthest = 1 << 28;
    const auto coordinate = [&](int slot) { return integerIn(call.slots, slot, -farthest, farthest); };
    const auto x = coordinate(1), y = coordinate(2), width = coordinate(3), height = coordinate(4);
    if (x && y && width && height)
        call.widget.setPosition(box2i::rectangle(int(*x), int(*y), int(*width), int(*height)));
}

void setVisibility(const ElementCall& call) {
    if (const auto visible = call.slots.boolean(1))
        call.widget.setVisible(*visible);
}

void setZOrder(const ElementCall& call) {
    if (const auto zOrder = integerIn(call.slots, 1, INT32_MIN, INT32_MAX))
        call.widget.setZOrder(int(*zOrder));
}

/// An integer keeps the low bits that fit its field. A colour does not come in one slot.
template <class Field>
std::optional<Field> valueIn(const Slots& slots, int slot) {
    // The limits below keep the cast to int64_t in range. In a uint8 field, 300 then becomes 44
    // and -1 becomes 255.
    if constexpr (std::is_same_v<Field, bool>)
        return slots.boolean(slot);
    else if constexpr (std::is_integral_v<Field>)
        return std::optional<Field>(integerIn(slots, slot, -0x1p62, 0x1p62));
    else if constexpr (std::is_floating_point_v<Field>)
        return std::optional<Field>(slots.number(slot));
    else
        return std::nullopt;
}

void setProperty(const ElementCall& call) {
    std::visit([&]<class Field>(Field* field) { call.store(field, valueIn<Field>(call.slots, 3)); },
               call.field());
}

void getProperty(const ElementCall& call) {
    const auto read = [&]<class Field>(const Field* field) {
        // Returning without a result leaves the null that was put in slot 0 before the call. A
        // colour field ends the same way.
        if (!field)
            return;
        if constexpr (std::is_same_v<Field, bool>)
            call.slots.setBool(0, *field);
        else if constexpr (std::is_arithmetic_v<Field>)
            call.slots.setNumber(0, double(*field));
    };
    std::visit(read, call.field());
}

// The order is that of the arguments of setPropRGBA_ and of the channel numbers 0 to 3 that the
// generated getters pass.
constexpr std::array channels{&RGBA::r, &RGBA::g, &RGBA::b, &RGBA::a};

void setPropertyRGBA(const ElementCall& call) {
    RGBA color{};
    int slot = 3;
    // The colour is complete before it is stored, so one argument that is no number leaves the
    // field as it was.
    for (const auto channel : channels) {
        const auto value = call.slots.number(slot++);
        if (!value)
            return;
        // 300 becomes 255 and 127.9 becomes 127; NaN and negative numbers fail the first test and
        // become 0.
        color.*channel = *value > 0 ? std::uint8_t(std::min(*value, 255.0)) : 0;
    }
    call.store(call.colorField(), std::optional(color));
}

void getPropertyRGBA(const ElementCall& call) {
    const RGBA* color = call.colorField();
    const auto channel = integerIn(call.slots, 3, 0, channels.size() - 1);
    if (color && channel)
        call.slots.setNumber(0, color->*channels[std::size_t(*channel)]);
}

// Wren spells a getter without brackets and a method with one underscore for each argument. A
// signature here must match the declaration in the "ui" module exactly.
constexpr struct {
    std::string_view signature;
    int (*get)(const UIContext&);
} uiGetters[] = {
    {"width", [](const UIContext& context) { return context.getUISizeInPixelsUser().x; }},
    {"height", [](const UIContext& context) { return context.getUISizeInPixelsUser().y; }},
    {"defaultWidth", [](const UIContext& context) { return context.getDefaultUIWidth(); }},
    {"defaultHeight", [](const UIContext& context) { return context.getDefaultUIHeight(); }},
};

constexpr struct {
    std::string_view signature;
    void (*run)(const ElementCall&);
} elementMethods[] = {
    {"width", [](const ElementCall& call) { call.slots.setNumber(0, call.widget.width()); }},
    {"height", [](const ElementCall& call) { call.slots.setNumber(0, call.widget.height()); }},
    {"setPosition_(_,_,_,_)", setPosition},
    {"setVisibility_(_)", setVisibility},
    {"setZOrder_(_)", setZOrder},
    {"setProp_(_,_,_)", setProperty},
    {"setPropRGBA_(_,_,_,_,_,_)", setPropertyRGBA},
    {"getProp_(_,_)", getProperty},
    {"getPropRGBA_(_,_,_)", getPropertyRGBA},
};

wrenvm::ForeignMethod bindUIGetter(const UIContext& context, std::string_view signature) {
    for (const auto& getter : uiGetters) {
        if (getter.signature == signature)
            return [&context, &getter](Slots& slots) { slots.setNumber(0, getter.get(context)); };
    }
    return nullptr;
}

wrenvm::ForeignMethod bindElementMethod(ScriptEnvironment environment, std::string_view signature) {
    // This one stands outside the table because the table's methods need a widget, and here there
    // is none yet.
    if (signature == "findIdAndBecomeThat_(_)") {
        return [environment](Slots& slots) {
            auto** widget = slots.foreign<UIElement*>(0);
            if (const auto id = slots.string(1); id && widget)
                *widget = environment.context.getElementById(*id);
        };
    }
    for (const auto& method : elementMethods) {
        if (method.signature != signature)
            continue;
        // The result is null unless the method gives one, and always when the id was not found.
        return [environment, &method](Slots& slots) {
            // The receiver is fetched first because the result overwrites it in slot 0.
            auto** widget = slots.foreign<UIElement*>(0);
            slots.setNull(0);
            if (widget && *widget)
                method.run({environment, **widget, slots});
        };
    }
    return nullptr;
}

} // namespace

wrenvm::ForeignMethod wrenUIBindForeignMethod(ScriptEnvironment environment, std::string_view className,
                                              bool isStatic, std::string_view signature) {
    if (className == "UI" && isStatic)
        return bindUIGetter(environment.context, signature);
    if (className == "Element" && !isStatic)
        return bindElementMethod(environment, signature);
    return nullptr;
}

wrenvm::ForeignAllocator wrenUIBindForeignClass(std::string_view className) {
    if (className != "Element")
        return nullptr;
    // The cast matters: a bare nullptr would be stored as std::nullptr_t, not as the UIElement*
    // that the handlers ask for.
    return [](Slots&) { return std::any(static_cast<UIElement*>(nullptr)); };
}

} // namespace vanta
