#pragma once

#include <cstdint>

/// What the editor's window needs of macOS, as x86-64 lays it out. Nothing here is linked: the frameworks
/// are opened at run time, and their objects are reached by messages.
namespace macos {

using id = struct ObjectRecord*;
using Class = id; ///< A class is an object, and takes messages like any other.
using SEL = const struct SelectorRecord*;
using Ivar = struct IvarRecord*;
using Method = struct MethodRecord*;
using Protocol = id;
/// A method's code, called as `Result(id self, SEL, Arguments...)`.
using IMP = void (*)();

/// The receiver of `objc_msgSendSuper`: the search for the method starts at `superclass`.
struct Super {
    id receiver;
    Class superclass;
};

using BOOL = signed char;
inline constexpr BOOL no = 0;
inline constexpr BOOL yes = 1;

using NSInteger = std::int64_t;
using NSUInteger = std::uint64_t;

// In points, with y upwards.

struct NSPoint {
    double x, y;
};

struct NSSize {
    double width, height;
};

struct NSRect {
    NSPoint origin;
    NSSize size;
};

using CGRect = NSRect;
using CGColorSpaceRef = struct CGColorSpace*;
using CGContextRef = struct CGContext*;

} // namespace macos
