/*
 * Declares the AppKit constants and selectors that let C++ code send messages to Cocoa objects
 * without Objective-C syntax. Each selector pairs a method's name with its C++ signature. The two
 * must agree: a name has one colon for each argument, and a wrong type would pass or return
 * garbage.
 */
#pragma once

#include "macos/foundation.h"

namespace macos {

inline constexpr NSUInteger NSTrackingMouseEnteredAndExited = 0x01;
inline constexpr NSUInteger NSTrackingActiveAlways = 0x80;

// Test these with a bitwise and, as an event's flags can hold other bits too.
inline constexpr NSUInteger NSEventModifierFlagShift = 0x20000;
inline constexpr NSUInteger NSEventModifierFlagControl = 0x40000;
inline constexpr NSUInteger NSEventModifierFlagOption = 0x80000;

namespace sel {

// NSView
inline constexpr Selector<id(NSRect)> initWithFrame{"initWithFrame:"};
inline constexpr Selector<NSRect()> frame{"frame"};
// In the view's own coordinates, whereas `frame` is in those of its superview.
inline constexpr Selector<NSRect()> bounds{"bounds"};
inline constexpr Selector<void(NSSize)> setFrameSize{"setFrameSize:"};
// A nil view means window coordinates, which is what `locationInWindow` gives.
inline constexpr Selector<NSPoint(NSPoint, id)> convertPointFromView{"convertPoint:fromView:"};
inline constexpr Selector<void(id)> addSubview{"addSubview:"};
// The superview drops its reference, so a caller that still needs the view must hold one of its
// own.
inline constexpr Selector<void()> removeFromSuperview{"removeFromSuperview"};
inline constexpr Selector<id()> window{"window"};
inline constexpr Selector<void(BOOL)> setWantsLayer{"setWantsLayer:"};
// Nil until the view has a layer, hence `setWantsLayer` goes first.
inline constexpr Selector<id()> layer{"layer"};
// Only marks the area; the drawing comes later, in AppKit's own display pass.
inline constexpr Selector<void(NSRect)> setNeedsDisplayInRect{"setNeedsDisplayInRect:"};
inline constexpr Selector<void(id)> addTrackingArea{"addTrackingArea:"};
inline constexpr Selector<void(id)> removeTrackingArea{"removeTrackingArea:"};
// AppKit calls this when the view's geometry changes, which is the time to replace the old areas.
inline constexpr Selector<void()> updateTrackingAreas{"updateTrackingAreas"};
inline constexpr Selector<void()> layout{"layout"};
inline constexpr Selector<void()> viewWillDraw{"viewWillDraw"};
inline constexpr Selector<void(id)> keyDown{"keyDown:"};

// NSWindow
inline constexpr Selector<BOOL(id)> makeFirstResponder{"makeFirstResponder:"};
// Off by default, and without it a window sends no mouse-moved events.
inline constexpr Selector<void(BOOL)> setAcceptsMouseMovedEvents{"setAcceptsMouseMovedEvents:"};

// NSTrackingArea
inline constexpr Selector<id(NSRect, NSUInteger, id, id)> initWithRect{
    "initWithRect:options:owner:userInfo:"};

// NSEvent
inline constexpr Selector<NSUInteger()> pressedMouseButtons{"pressedMouseButtons"};
inline constexpr Selector<NSUInteger()> modifierFlags{"modifierFlags"};
inline constexpr Selector<NSPoint()> locationInWindow{"locationInWindow"};
// 0 is the left button, 1 the right and 2 usually the middle one.
inline constexpr Selector<NSInteger()> buttonNumber{"buttonNumber"};
inline constexpr Selector<NSInteger()> clickCount{"clickCount"};
inline constexpr Selector<double()> deltaX{"deltaX"};
inline constexpr Selector<double()> deltaY{"deltaY"};
// Names the physical key, whatever the keyboard layout.
inline constexpr Selector<std::uint16_t()> keyCode{"keyCode"};
// Shift still applies, despite the name.
inline constexpr Selector<id()> charactersIgnoringModifiers{"charactersIgnoringModifiers"};

// NSCursor
inline constexpr Selector<void()> hide{"hide"};
// Each `hide` needs its own `unhide`, or the cursor stays invisible.
inline constexpr Selector<void()> unhide{"unhide"};
inline constexpr Selector<void()> pop{"pop"};
inline constexpr Selector<void()> push{"push"};
inline constexpr Selector<id()> arrowCursor{"arrowCursor"};
inline constexpr Selector<id()> pointingHandCursor{"pointingHandCursor"};
inline constexpr Selector<id()> openHandCursor{"openHandCursor"};
inline constexpr Selector<id()> crosshairCursor{"crosshairCursor"};
inline constexpr Selector<id()> resizeUpDownCursor{"resizeUpDownCursor"};
inline constexpr Selector<id()> resizeLeftRightCursor{"resizeLeftRightCursor"};

// NSColorSpace, NSGraphicsContext and CALayer
inline constexpr Selector<id()> sRGBColorSpace{"sRGBColorSpace"};
inline constexpr Selector<CGColorSpaceRef()> cgColorSpace{"CGColorSpace"};
// Nil where nothing is being drawn.
inline constexpr Selector<id()> currentContext{"currentContext"};
inline constexpr Selector<CGContextRef()> cgContext{"CGContext"};
inline constexpr Selector<void(id)> setContentsFormat{"setContentsFormat:"};

} // namespace sel
} // namespace macos
