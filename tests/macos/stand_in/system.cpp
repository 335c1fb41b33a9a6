/*
 * Answers the module's requests to open a framework, find a symbol or read the kernel's release. A
 * library handle is a pointer to that framework's entry in one table, which the symbol lookup
 * casts back. The System object steers the answers, and counts opens less closes.
 */
#include "tests/macos/stand_in/frameworks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>

namespace stand_in {
namespace {

/// Symbols that can be found, and must not be called.
Symbols withUncalled(Symbols symbols, std::initializer_list<const char*> names) {
    // A name that is already in the table loses its code to the failing function.
    for (const char* name : names)
        symbols[name] = address([] { fail("a function without a stand-in was called"); });
    return symbols;
}

Symbols cocoaSymbols() {
    // The Objective-C runtime's entries are found through the Cocoa handle.
    Symbols symbols = runtimeSymbols();
    symbols["NSApplicationLoad"] = address([] { return BOOL(1); });
    return withUncalled(symbols, {"objc_disposeClassPair", "objc_lookUpClass", "object_getClassName",
                                  "class_getInstanceMethod", "method_setImplementation", "class_addProtocol",
                                  "objc_getProtocol", "objc_allocateProtocol", "objc_registerProtocol",
                                  "class_conformsToProtocol", "protocol_addMethodDescription", "NSLog",
                                  "NSAllocateMemoryPages", "NSDeallocateMemoryPages"});
}

// Built once and not changed afterwards, so the addresses handed out as handles stay valid.
std::map<std::string, Symbols>& frameworks() {
    static std::map<std::string, Symbols> all{
        {"Cocoa", cocoaSymbols()},
        {"CoreGraphics", coreGraphicsSymbols()},
        {"CoreFoundation",
         withUncalled({}, {"CFRetain", "CFRelease", "CFStringCreateWithCString", "CFStringGetCString",
                           "CFDataCreate", "CFDataGetLength", "CFDataGetBytePtr"})},
        {"CoreServices", withUncalled({}, {"GetComponentInstanceStorage", "SetComponentInstanceStorage"})},
        {"AudioUnit", withUncalled({}, {"AudioUnitGetProperty", "AudioUnitRender"})},
        {"AudioToolbox", withUncalled({}, {"AUEventListenerNotify"})},
    };
    return all;
}

} // namespace

System& system() {
    // The comma runs both definitions before the state exists, Foundation first because AppKit's
    // classes look up NSObject. Neither may call system() while it runs, as this initialisation
    // would be entered again; their lambdas may, since they run later.
    static System state = (defineFoundation(), defineAppKit(), System{});
    return state;
}

// The module's sources are compiled to call these three in place of the C library's.

extern "C" void* standInDlopen(const char* path, int mode) {
    EXPECT_EQ(mode, RTLD_NOW);
    for (auto& [name, symbols] : frameworks()) {
        // Only the full path matches, such as /System/Library/Frameworks/Cocoa.framework/Cocoa. A
        // framework named as missing gives null and is not counted.
        if (path == "/System/Library/Frameworks/" + name + ".framework/" + name && name != system().missing) {
            ++system().openLibraries;
            return &symbols;
        }
    }
    return nullptr;
}

extern "C" void* standInDlsym(void* library, const char* name) {
    const Symbols& symbols = *static_cast<Symbols*>(library);
    // Hides a single symbol while its library still opens.
    return symbols.contains(name) && name != system().missing ? symbols.at(name) : nullptr;
}

extern "C" int standInDlclose(void* /*library*/) {
    --system().openLibraries;
    return 0;
}

extern "C" int sysctlbyname(const char* name, void* value, std::size_t* size, void*, std::size_t) {
    // On entry the size is the buffer's capacity, on success the bytes written with the
    // terminator: 19.6.0 has 6 characters and needs 7. A refusal leaves buffer and size untouched.
    const std::optional<std::string>& release = system().kernelRelease;
    if (std::strcmp(name, "kern.osrelease") != 0 || !release || release->size() >= *size)
        return -1;
    *size = release->size() + 1;
    std::memcpy(value, release->c_str(), *size);
    return 0;
}

} // namespace stand_in
