#pragma once

#include "wrenvm/call.h"

/// The classes that every module sees. What calls back into script code is written in Wren, in the prelude;
/// the rest is native. A name that ends in an underscore is for the prelude only.
namespace wrenvm {

std::string_view preludeSource();

struct NativeMethod {
    std::string_view signature;
    Native native;
};

struct NativeClass {
    std::string_view name;
    std::optional<Kind> instances; ///< The kind of value that belongs to this class, if any.
    std::span<const NativeMethod> methods;
    std::span<const NativeMethod> statics;
};

NativeClass objectNatives();
NativeClass classNatives();
NativeClass nullNatives();
NativeClass boolNatives();
NativeClass fnNatives();
NativeClass fiberNatives();
NativeClass systemNatives();
NativeClass numNatives();
NativeClass rangeNatives();
NativeClass stringNatives();
NativeClass listNatives();
NativeClass mapNatives();

} // namespace wrenvm
