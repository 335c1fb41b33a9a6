#pragma once

#include "macos/types.h"
#include "vanta/core/shared_lib_loader.h"

#include <cstddef>

namespace macos {

/// The functions of the object runtime, Foundation and AppKit, all found through the Cocoa framework.
class CocoaLoader final : public vanta::SharedLibLoader {
public:
    constexpr CocoaLoader() : SharedLibLoader("/System/Library/Frameworks/Cocoa.framework/Cocoa") {}

    void (*objc_registerClassPair)(Class){};
    BOOL (*class_addIvar)(Class, const char* name, std::size_t size, std::uint8_t log2Alignment,
                          const char* types){};
    BOOL (*class_addMethod)(Class, SEL, IMP, const char* types){};
    Class (*objc_allocateClassPair)(Class superclass, const char* name, std::size_t extraBytes){};
    void (*objc_disposeClassPair)(Class){};
    Class (*objc_getClass)(const char* name){};
    Class (*objc_lookUpClass)(const char* name){};
    // These three jump to the method with the caller's registers, so they are called as that method would be.
    IMP objc_msgSend{};
    IMP objc_msgSendSuper{};
    IMP objc_msgSend_stret{};
    const char* (*object_getClassName)(id){};
    Ivar (*object_getInstanceVariable)(id, const char* name, void** value){};
    Ivar (*object_setInstanceVariable)(id, const char* name, void* value){};
    SEL (*sel_registerName)(const char* name){};
    Method (*class_getInstanceMethod)(Class, SEL){};
    IMP (*method_setImplementation)(Method, IMP){};
    BOOL (*class_addProtocol)(Class, Protocol){};
    Protocol (*objc_getProtocol)(const char* name){};
    Protocol (*objc_allocateProtocol)(const char* name){};
    void (*objc_registerProtocol)(Protocol){};
    BOOL (*class_conformsToProtocol)(Class, Protocol){};
    void (*protocol_addMethodDescription)(Protocol, SEL, const char* types, BOOL isRequired,
                                          BOOL isInstance){};

    void (*NSLog)(id format, ...){};
    void* (*NSAllocateMemoryPages)(NSUInteger bytes){};
    void (*NSDeallocateMemoryPages)(void* pages, NSUInteger bytes){};
    BOOL (*NSApplicationLoad)(){};

    // Strings, retained for the life of the process.
    id NSRunLoopCommonModes{};
    id kCAContentsFormatRGBA8Uint{};

    static constexpr int kCIFormatARGB8 = 23;
    static constexpr int kCIFormatRGBA16 = 27;
    static constexpr int kCIFormatRGBAf = 34;
    static constexpr int kCIFormatRGBAh = 31;

private:
    void loadSymbols() override;
};

/// Makes `cocoa()` and messages usable. False when the framework cannot be loaded; a later call tries again.
bool acquireCocoaFunctions();

inline const CocoaLoader& cocoa() {
    return vanta::SharedLibBinding<CocoaLoader>::get();
}

} // namespace macos
