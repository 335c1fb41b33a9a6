#include "macos/cocoa.h"

#include "macos/foundation.h"

#include <string_view>

namespace macos {
namespace {

id permanentString(std::u16string_view text) {
    const AutoreleasePool pool;
    return retain(send(classNamed("NSString"), sel::stringWithCharacters, text.data(), text.size()))
        .release();
}

} // namespace

void CocoaLoader::loadSymbols() {
    bind(objc_registerClassPair, "objc_registerClassPair");
    bind(class_addIvar, "class_addIvar");
    bind(class_addMethod, "class_addMethod");
    bind(objc_allocateClassPair, "objc_allocateClassPair");
    bind(objc_disposeClassPair, "objc_disposeClassPair");
    bind(objc_getClass, "objc_getClass");
    bind(objc_lookUpClass, "objc_lookUpClass");
    bind(objc_msgSend, "objc_msgSend");
    bind(objc_msgSendSuper, "objc_msgSendSuper");
    bind(objc_msgSend_stret, "objc_msgSend_stret");
    bind(object_getClassName, "object_getClassName");
    bind(object_getInstanceVariable, "object_getInstanceVariable");
    bind(object_setInstanceVariable, "object_setInstanceVariable");
    bind(sel_registerName, "sel_registerName");
    bind(class_getInstanceMethod, "class_getInstanceMethod");
    bind(method_setImplementation, "method_setImplementation");
    bind(class_addProtocol, "class_addProtocol");
    bind(objc_getProtocol, "objc_getProtocol");
    bind(objc_allocateProtocol, "objc_allocateProtocol");
    bind(objc_registerProtocol, "objc_registerProtocol");
    bind(class_conformsToProtocol, "class_conformsToProtocol");
    bind(protocol_addMethodDescription, "protocol_addMethodDescription");
    bind(NSLog, "NSLog");
    bind(NSAllocateMemoryPages, "NSAllocateMemoryPages");
    bind(NSDeallocateMemoryPages, "NSDeallocateMemoryPages");
    bind(NSApplicationLoad, "NSApplicationLoad");
}

bool acquireCocoaFunctions() {
    using Binding = vanta::SharedLibBinding<CocoaLoader>;
    if (!Binding::acquire())
        return false;
    if (CocoaLoader& loader = Binding::get(); !loader.NSRunLoopCommonModes) {
        loader.NSRunLoopCommonModes = permanentString(u"kCFRunLoopCommonModes");
        loader.kCAContentsFormatRGBA8Uint = permanentString(u"RGBA8");
    }
    return true;
}

} // namespace macos
