#pragma once

#include "macos/cocoa.h"

#include <type_traits>

namespace macos {

/// The name of a method, with the type that it has apart from its receiver and selector. The runtime checks
/// nothing, so each type is written once, in foundation.h or appkit.h, and the compiler checks every use.
template <class Signature>
struct Selector {
    const char* name;

    SEL registered() const { return cocoa().sel_registerName(name); }
};

/// Null for an unknown name.
inline Class classNamed(const char* name) {
    return cocoa().objc_getClass(name);
}

/// Sends a message. A null receiver answers zero, but must not be asked for a rectangle.
template <class Result, class... Arguments>
Result send(id receiver, Selector<Result(Arguments...)> selector,
            std::type_identity_t<Arguments>... arguments) {
    // A rectangle comes back through a hidden first argument, which moves the receiver to the second
    // register. Points, sizes and doubles come back in registers, and take the ordinary entry.
    const IMP entry = std::is_same_v<Result, NSRect> ? cocoa().objc_msgSend_stret : cocoa().objc_msgSend;
    return reinterpret_cast<Result (*)(id, SEL, Arguments...)>(entry)(receiver, selector.registered(),
                                                                      arguments...);
}

/// Runs a superclass's own version of a method.
template <class... Arguments>
void sendSuper(Super target, Selector<void(Arguments...)> selector,
               std::type_identity_t<Arguments>... arguments) {
    const auto entry = reinterpret_cast<void (*)(Super*, SEL, Arguments...)>(cocoa().objc_msgSendSuper);
    entry(&target, selector.registered(), arguments...);
}

} // namespace macos
