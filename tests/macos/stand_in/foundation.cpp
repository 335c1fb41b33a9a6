/*
 * Defines the Foundation classes as lambdas registered by selector, and keeps the run loop's list
 * of timers. A new timer belongs to the innermost pool, gains a second reference when it is added
 * to the run loop, and leaves the list on invalidate. In between, fireTimers moves the clock on
 * and sends each timer's selector to its target. defineFoundation has to run before the other
 * functions create objects, because create looks classes up by name.
 */
#include "tests/macos/stand_in/frameworks.h"

#include <gtest/gtest.h>

namespace stand_in {
namespace {

struct Timer : Object {
    Object* target = nullptr; ///< Retained until the timer is invalidated.
    SEL selector = nullptr;
};

/// The run loop's, which retains them.
std::vector<Timer*> timers;

Object* createTimer(double interval, Object* target, SEL selector, BOOL repeats) {
    EXPECT_DOUBLE_EQ(interval, 1.0 / 60);
    EXPECT_EQ(repeats, 1);
    // The reference from create goes to the innermost pool, so the timer outlives that pool only
    // if somebody else retains it, as the run loop does.
    auto& timer = create<Timer>("NSTimer");
    timer.target = retain(target);
    timer.selector = selector;
    return autorelease(&timer);
}

} // namespace

Object* temporaryString(std::u16string_view text) {
    auto& string = create<String>("NSString");
    string.text = text;
    return autorelease(&string);
}

// The map yields a null pointer for a new name, so the object is created once and found from then
// on. Being permanent, it fails the test if its last reference is released.
Object* shared(const std::string& className) {
    static std::map<std::string, Object*> instances;
    Object*& instance = instances[className];
    if (!instance) {
        instance = &create(className);
        instance->isPermanent = true;
    }
    return instance;
}

// NSObject comes first: Define looks it up as the superclass of each class, and finds null only
// for NSObject itself, which makes it the root.
void defineFoundation() {
    // clang-format off
    Define<>("NSObject")
        ("+alloc", [](Class& type) { return instantiate(type); })
        ("retain", [](Object& self) { return retain(&self); })
        ("release", [](Object& self) { release(&self); });
    Define<Pool>("NSAutoreleasePool")
        ("+alloc", [](Class&) -> Object* { return &pushPool(); })
        ("init", [](Object& self) { return &self; });
    Define<String>("NSString")
        ("+stringWithCharacters:length:", [](Class&, const char16_t* text, std::uint64_t length) {
            return temporaryString({text, length});
        })
        ("length", [](String& self) { return std::uint64_t(self.text.size()); })
        ("characterAtIndex:", [](String& self, std::uint64_t index) { return self.text.at(index); });
    Define<>("NSDate")
        ("+timeIntervalSinceReferenceDate", [](Class&) { return system().secondsSinceReferenceDate; });
    Define<Timer>("NSTimer")
        ("+timerWithTimeInterval:target:selector:userInfo:repeats:",
         [](Class&, double interval, Object* target, SEL selector, Object*, BOOL repeats) {
            return createTimer(interval, target, selector, repeats);
        })
        ("invalidate", [](Timer& self) {
            release(std::exchange(self.target, nullptr));
            // Only a timer that was in the list has the run loop's reference to give back.
            if (std::erase(timers, &self) > 0)
                release(&self);
        });
    Define<>("NSRunLoop")
        ("+currentRunLoop", [](Class&) { return shared("NSRunLoop"); })
        ("addTimer:forMode:", [](Object&, Object* timer, Object* mode) {
            EXPECT_TRUE(as<String>(mode).text == u"kCFRunLoopCommonModes");
            timers.push_back(&as<Timer>(retain(timer)));
        });
    // clang-format on
}

void fireTimers(double seconds) {
    const ScopedPool pool;
    system().secondsSinceReferenceDate += seconds;
    // The loop walks a copy because a callback may add or invalidate timers. A timer invalidated
    // earlier in the same pass has lost its target and is skipped.
    for (Timer* const timer : std::vector(timers)) {
        if (timer->target)
            message(timer->target, *timer->selector, autorelease(retain(timer)));
    }
}

} // namespace stand_in
