#pragma once

#include "vanta/core/vec.h"
#include "vanta/vst3/references.h"

#include <optional>

namespace vanta::vst3 {

/// Tells the host which classes the module offers, and creates their objects. Those live on without it.
class CPluginFactory final : public Counted<CPluginFactory, IPluginFactory3> {
public:
    /// Returns a new object with one reference, or null.
    using CreateFunction = FUnknown* (*)(void* context);

    explicit CPluginFactory(const PFactoryInfo& info) : info_(info) {}
    ~CPluginFactory();

    /// False without a function. A class described in UTF-16 is hidden from hosts that ask in 8 bits.
    bool registerClass(const PClassInfo& info, CreateFunction create, void* context = nullptr);
    bool registerClass(const PClassInfo2& info, CreateFunction create, void* context = nullptr);
    bool registerClass(const PClassInfoW& info, CreateFunction create, void* context = nullptr);

    Result queryInterface(const UID& wanted, void** out) override;
    Result getFactoryInfo(PFactoryInfo* info) override;
    std::int32_t countClasses() override { return std::int32_t(classes_.size()); }
    Result getClassInfo(std::int32_t index, PClassInfo* info) override;
    Result createInstance(const UID* cid, const UID* wanted, void** out) override;
    Result getClassInfo2(std::int32_t index, PClassInfo2* info) override;
    Result getClassInfoUnicode(std::int32_t index, PClassInfoW* info) override;
    Result setHostContext(FUnknown*) override { return Result::notImplemented; }

private:
    struct ClassEntry {
        std::optional<PClassInfo2> narrow;
        PClassInfoW wide;
        CreateFunction create;
        void* context;
    };

    bool hasClass(std::int32_t index) { return index >= 0 && index < countClasses(); }

    PFactoryInfo info_;
    Vec<ClassEntry> classes_;
};

/// The module's factory while a host holds it, and otherwise null. Main thread only.
extern CPluginFactory* gPluginFactory;

/// Fills a field of the factory's records, which holds as much text as it is wide: zeros follow only a
/// shorter one.
template <class Character, std::size_t width>
void fillField(Character (&field)[width], std::type_identity_t<std::basic_string_view<Character>> text) {
    std::fill(field + text.copy(field, width), field + width, Character());
}

} // namespace vanta::vst3
