#pragma once

#include "macos/runtime.h"
#include "vanta/core/pinned.h"

#include <memory>

namespace macos {

namespace sel {

// NSObject
inline constexpr Selector<id()> alloc{"alloc"};
inline constexpr Selector<id()> init{"init"};
inline constexpr Selector<id()> retain{"retain"};
inline constexpr Selector<void()> release{"release"};

// NSString
inline constexpr Selector<id(const char16_t*, NSUInteger)> stringWithCharacters{
    "stringWithCharacters:length:"};
inline constexpr Selector<NSUInteger()> length{"length"};
inline constexpr Selector<char16_t(NSUInteger)> characterAtIndex{"characterAtIndex:"};

// NSDate
inline constexpr Selector<double()> timeIntervalSinceReferenceDate{"timeIntervalSinceReferenceDate"};

// NSTimer and NSRunLoop
inline constexpr Selector<id(double, id, SEL, id, BOOL)> timerWithTimeInterval{
    "timerWithTimeInterval:target:selector:userInfo:repeats:"};
inline constexpr Selector<void()> invalidate{"invalidate"};
inline constexpr Selector<id()> currentRunLoop{"currentRunLoop"};
inline constexpr Selector<void(id, id)> addTimer{"addTimer:forMode:"};

} // namespace sel

struct Release {
    void operator()(id object) const { send(object, sel::release); }
};

/// One reference to an object. It takes over the result of `alloc` and `init`; the result of any other
/// message is only borrowed, and is kept with `retain`.
using Retained = std::unique_ptr<ObjectRecord, Release>;

inline Retained retain(id object) {
    return Retained(send(object, sel::retain));
}

inline id allocate(const char* className) {
    return send(classNamed(className), sel::alloc);
}

/// Frees the temporaries of the messages sent in its scope. AppKit's own calls come with one; a host's may
/// not.
class [[nodiscard]] AutoreleasePool : vanta::Pinned {
    Retained pool_{send(allocate("NSAutoreleasePool"), sel::init)};
};

} // namespace macos
