/*
 * Stores each registered class in up to two forms, 8-bit and UTF-16, and answers the host's
 * questions from them. The registering overloads feed one another, from the plain record to the
 * extended to the wide one, and the last adds the entry. Lookups by index check the range first,
 * while `createInstance` searches by class ID. The module's global pointer is cleared by the
 * destructor of the factory it points to.
 */
#include "vanta/vst3/factory.h"

#include "vanta/core/text.h"

#include <cstring>

namespace vanta::vst3 {
namespace {

template <std::size_t width>
void widenField(char16_t (&field)[width], const char (&text)[width]) {
    // A field that is full has no terminating zero, so the search stops at `width` and then takes
    // the whole field.
    fillField(field, toUtf16({text, std::size_t(std::find(text, text + width, '\0') - text)}));
}

PClassInfoW widen(const PClassInfo2& info) {
    PClassInfoW wide = {};
    wide.cid = info.cid;
    wide.cardinality = info.cardinality;
    wide.classFlags = info.classFlags;
    // Both category fields stay 8-bit in the wide record too, so their bytes are copied as they
    // are.
    std::memcpy(wide.category, info.category, sizeof wide.category);
    std::memcpy(wide.subCategories, info.subCategories, sizeof wide.subCategories);
    widenField(wide.name, info.name);
    widenField(wide.vendor, info.vendor);
    widenField(wide.version, info.version);
    widenField(wide.sdkVersion, info.sdkVersion);
    return wide;
}

} // namespace

// This pointer holds no reference of its own: those belong to the callers of
// `GetPluginFactoryInternal`. When the last one is released, the destructor resets it, and the
// next call builds a new factory.
constinit CPluginFactory* gPluginFactory = nullptr;

CPluginFactory::~CPluginFactory() {
    // The comparison keeps a factory that was never published here from clearing the pointer to
    // another one.
    if (gPluginFactory == this)
        gPluginFactory = nullptr;
}

bool CPluginFactory::registerClass(const PClassInfo& info, CreateFunction create, void* context) {
    PClassInfo2 extended = {};
    // The fields that only the extended record has remain zero.
    std::memcpy(&extended, &info, sizeof info); // the plain record is how the extended one starts
    return registerClass(extended, create, context);
}

bool CPluginFactory::registerClass(const PClassInfo2& info, CreateFunction create, void* context) {
    if (!registerClass(widen(info), create, context))
        return false;
    // The wide overload has just appended the entry, so `back()` is the one to complete. This has
    // to follow the check above, or a refused class would overwrite its predecessor's record.
    classes_.back().narrow = info;
    return true;
}

bool CPluginFactory::registerClass(const PClassInfoW& info, CreateFunction create, void* context) {
    if (create == nullptr)
        return false;
    // Class IDs aren't compared with those already present. With duplicates, `createInstance` uses
    // the one registered first.
    classes_.pushBack({std::nullopt, info, create, context});
    return true;
}

Result CPluginFactory::queryInterface(const UID& wanted, void** out) {
    return answerQuery(wanted, out,
                       {as<IPluginFactory>(), as<IPluginFactory2>(), as<IPluginFactory3>(), as<FUnknown>()});
}

Result CPluginFactory::getFactoryInfo(PFactoryInfo* info) {
    if (info != nullptr)
        *info = info_;
    return Result::ok;
}

Result CPluginFactory::getClassInfo(std::int32_t index, PClassInfo* info) {
    if (!hasClass(index) || info == nullptr)
        return Result::invalidArgument;
    PClassInfo2 extended = {};
    const Result result = getClassInfo2(index, &extended);
    // Copies just the leading part that the two records share. For a class without an 8-bit form,
    // the host receives zeros along with the failing result.
    std::memcpy(info, &extended, sizeof *info);
    return result;
}

Result CPluginFactory::getClassInfo2(std::int32_t index, PClassInfo2* info) {
    if (!hasClass(index) || info == nullptr)
        return Result::invalidArgument;
    const std::optional<PClassInfo2>& narrow = classes_[std::size_t(index)].narrow;
    *info = narrow.value_or(PClassInfo2{});
    return okIf(narrow.has_value());
}

Result CPluginFactory::getClassInfoUnicode(std::int32_t index, PClassInfoW* info) {
    if (!hasClass(index) || info == nullptr)
        return Result::invalidArgument;
    *info = classes_[std::size_t(index)].wide;
    return Result::ok;
}

Result CPluginFactory::createInstance(const UID* cid, const UID* wanted, void** out) {
    if (cid == nullptr || wanted == nullptr || out == nullptr)
        return Result::invalidArgument;
    *out = nullptr;
    for (const ClassEntry& entry : classes_) {
        if (entry.wide.cid == *cid) {
            // `object` takes over the creation reference and drops it on return. A successful
            // query adds the host's own reference, and after a refused one the new object is
            // destroyed here.
            const Ref<FUnknown> object(entry.create(entry.context));
            return object ? object->queryInterface(*wanted, out) : Result::noInterface;
        }
    }
    return Result::noInterface;
}

} // namespace vanta::vst3
