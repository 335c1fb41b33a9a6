/*
 * Declares four system frameworks as tables of function pointers that are filled at run time, so
 * the binary need not link to them. Each class hands its path to the base loader and overrides
 * `loadSymbols`. The pointers start out null, so a framework has to be loaded before any call
 * through them.
 */
#pragma once

#include "vanta/core/shared_lib_loader.h"

#include <cstdint>

// The frameworks through which a plug-in talks to the system's own audio hosts, each to be acquired through
// `vanta::SharedLibBinding`. The VST3 module needs none of them. Records that it only passes on are `void`.

namespace macos {

using CFTypeRef = const void*;
using CFIndex = std::int64_t;
using OSStatus = std::int32_t;
using ComponentInstance = struct ComponentInstanceRecord*;

class CoreFoundationLoader final : public vanta::SharedLibLoader {
public:
    // Being `constexpr`, the constructor lets a global loader be initialised before any dynamic
    // initialisation runs.
    constexpr CoreFoundationLoader()
        : SharedLibLoader("/System/Library/Frameworks/CoreFoundation.framework/CoreFoundation") {}

    CFTypeRef (*CFRetain)(CFTypeRef){};
    // Balances a retain or a create; null is not allowed.
    void (*CFRelease)(CFTypeRef){};
    // The caller owns the result, which is null on failure. A null allocator means the default
    // one.
    CFTypeRef (*CFStringCreateWithCString)(CFTypeRef allocator, const char* text, std::uint32_t encoding){};
    // Returns 0 if the text and its terminator do not fit in `size` bytes.
    std::uint8_t (*CFStringGetCString)(CFTypeRef string, char* buffer, CFIndex size,
                                       std::uint32_t encoding){};
    // Copies the bytes, so the source may go away afterwards.
    CFTypeRef (*CFDataCreate)(CFTypeRef allocator, const std::uint8_t* bytes, CFIndex length){};
    CFIndex (*CFDataGetLength)(CFTypeRef data){};
    // Points into the data object and must not be used after its release.
    const std::uint8_t* (*CFDataGetBytePtr)(CFTypeRef data){};

private:
    void loadSymbols() override;
};

class CoreServicesLoader final : public vanta::SharedLibLoader {
public:
    constexpr CoreServicesLoader()
        : SharedLibLoader("/System/Library/Frameworks/CoreServices.framework/CoreServices") {}

    char** (*GetComponentInstanceStorage)(ComponentInstance){};
    void (*SetComponentInstanceStorage)(ComponentInstance, char** storage){};

private:
    void loadSymbols() override;
};

class AudioUnitLoader final : public vanta::SharedLibLoader {
public:
    constexpr AudioUnitLoader()
        : SharedLibLoader("/System/Library/Frameworks/AudioUnit.framework/AudioUnit") {}

    // `size` holds the capacity of `data` on entry and the bytes written on return. A status of 0
    // means success.
    OSStatus (*AudioUnitGetProperty)(ComponentInstance unit, std::uint32_t property, std::uint32_t scope,
                                     std::uint32_t element, void* data, std::uint32_t* size){};
    OSStatus (*AudioUnitRender)(ComponentInstance unit, std::uint32_t* flags, const void* timeStamp,
                                std::uint32_t bus, std::uint32_t frames, void* buffers){};

private:
    void loadSymbols() override;
};

class AudioToolboxLoader final : public vanta::SharedLibLoader {
public:
    constexpr AudioToolboxLoader()
        : SharedLibLoader("/System/Library/Frameworks/AudioToolbox.framework/AudioToolbox") {}

    OSStatus (*AUEventListenerNotify)(void* sendingListener, void* sendingObject, const void* event){};

private:
    void loadSymbols() override;
};

} // namespace macos
