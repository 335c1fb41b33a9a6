/*
 * Tests the plug-in factory: its shared lifetime, the narrow and wide descriptions of its classes,
 * and the instances it creates. Reference counts returned by release and kept by the host objects
 * show who still holds what, and the newest client being null shows that no plug-in is left
 * behind. Some tests use the shared factory of a test client, others build one of their own to
 * control what it contains.
 */
#include "tests/vanta/vst3/hosted.h"

namespace testing_support {
namespace {

// The context must point to an int counter. Registrations here that pass none are never asked for
// an instance.
FUnknown* createNothing(void* calls) {
    ++*static_cast<int*>(calls);
    return nullptr;
}

TEST(Vst3Factory, IsSharedWhileHeldAndBuiltAnewAfterwards) {
    for (int round = 0; round < 2; ++round) {
        // Each call hands out one reference to the same object, so two calls need two releases.
        // The second round shows that a factory can be built again after the count reached 0.
        IPluginFactory* const first = factoryOf<GainClient>();
        EXPECT_EQ(GainClient::newest(), nullptr) << "the client that described the plug-in lives on";
        EXPECT_EQ(factoryOf<GainClient>(), first);
        EXPECT_EQ(first->release(), 1u);
        EXPECT_EQ(first->countClasses(), 1);
        EXPECT_EQ(first->release(), 0u);
    }
}

TEST(Vst3Factory, DescribesThePluginInBothWidths) {
    const auto factory = query<IPluginFactory3>(Ref<IPluginFactory>(factoryOf<GainClient>()).get());
    PFactoryInfo maker = {};
    PClassInfo2 narrow = {};
    PClassInfoW wide = {};
    factory->getFactoryInfo(&maker);
    factory->getClassInfo2(0, &narrow);
    factory->getClassInfoUnicode(0, &wide);
    EXPECT_STREQ(maker.url, "https://test.example");
    EXPECT_STREQ(maker.email, "help@test.example");
    EXPECT_EQ(maker.flags, 16);

    // The same checks serve both character widths; only the conversion to UTF-8 differs.
    const auto check = [](const auto& info, auto toText) {
        EXPECT_EQ(info.cardinality, 0x7FFFFFFF);
        EXPECT_EQ(info.classFlags, 2u);
        EXPECT_STREQ(info.category, "Audio Module Class");
        EXPECT_EQ(toText(info.name) + '/' + toText(info.vendor) + '/' + toText(info.version) + '/' +
                      toText(info.sdkVersion),
                  "Test Gain/Test Vendor/10.2.33/VST 3.6.11");
    };
    check(narrow, [](std::string text) { return text; });
    check(wide, toUtf8);

    // A null result is tolerated for the factory's own description but refused for a class.
    EXPECT_EQ(factory->getFactoryInfo(nullptr), Result::ok);
    EXPECT_EQ(factory->getClassInfo(0, nullptr), Result::invalidArgument);
    EXPECT_EQ(factory->getClassInfo2(-1, &narrow), Result::invalidArgument);
    EXPECT_EQ(factory->getClassInfoUnicode(1, &wide), Result::invalidArgument);
}

TEST(Vst3Factory, CutsLongTextsToTheirFieldsAndFillsInMissingOnes) {
    const std::string name(70, 'n');
    const auto factory = makeFactory(
        {.vendorName = "Ångström", .pluginName = name, .category = PluginCategory::drums}, createNothing);
    PFactoryInfo maker = {};
    PClassInfoW wide = {};
    factory->getFactoryInfo(&maker);
    factory->getClassInfoUnicode(0, &wide);
    EXPECT_STRNE(maker.url, "");
    EXPECT_STRNE(maker.email, "");
    // The cut name fills all 64 characters and leaves no room for a terminator, so it has to be
    // read by length.
    EXPECT_EQ(toUtf8({wide.name, 64}), name.substr(0, 64));
    EXPECT_EQ(toUtf8(wide.vendor), "Ångström");
    EXPECT_STREQ(wide.subCategories, "Instrument|Drum");
}

TEST(Vst3Factory, KeepsClassesOfEveryFormApart) {
    const auto factory = makeCounted<CPluginFactory>(PFactoryInfo{});
    int calls = 0;
    PClassInfo plain = {{1}, 1, "Plain", "First"};
    PClassInfoW wide = {};
    wide.cid = {2};
    // A class without a create function is refused and not counted, which leaves two classes after
    // three calls.
    EXPECT_FALSE(factory->registerClass(plain, nullptr));
    EXPECT_TRUE(factory->registerClass(plain, createNothing));
    EXPECT_TRUE(factory->registerClass(wide, createNothing, &calls));
    EXPECT_EQ(factory->countClasses(), 2);

    // Starts as a non-null pointer, so that the failed creation is seen to clear it.
    void* created = &calls;
    EXPECT_EQ(factory->createInstance(&wide.cid, &FUnknown::iid, &created), Result::noInterface);
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(calls, 1);
    // Class 1 was registered in wide form, so the narrow query fails and empties the result. Class
    // 0 is available in wide form, its text converted.
    EXPECT_EQ(factory->getClassInfo(1, &plain), Result::no);
    EXPECT_STREQ(plain.name, "");
    EXPECT_EQ(factory->getClassInfoUnicode(0, &wide), Result::ok);
    EXPECT_EQ(toUtf8(wide.name), "First");
}

TEST(Vst3Factory, AnInstanceLivesExactlyAsLongAsItsReferences) {
    Ref<IPluginFactory> factory(factoryOf<GainClient>());
    PClassInfo info = {};
    factory->getClassInfo(0, &info);
    void* created = nullptr;
    // The first call names no known class, the second a known class but an interface it lacks.
    // Neither may leave a client behind.
    EXPECT_EQ(factory->createInstance(&IComponent::iid, &IComponent::iid, &created), Result::noInterface);
    EXPECT_EQ(factory->createInstance(&info.cid, &IPlugView::iid, &created), Result::noInterface);
    EXPECT_EQ(GainClient::newest(), nullptr);

    ASSERT_EQ(factory->createInstance(&info.cid, &IEditController::iid, &created), Result::ok);
    // The instance must go on working after the factory has been released.
    factory.reset();
    auto* const controller = static_cast<IEditController*>(created);
    Host host(u"Forgetful"), other(u"Other");
    // Nothing is terminated between rounds. Setting the same host twice must not add references,
    // and moving to another must return all those of the former.
    for (Host* each : {&other, &other, &host}) {
        controller->initialize(each->context());
        controller->setComponentHandler(each);
        EXPECT_EQ(each->references(), 2 + int(each->timers.size())) << "and the run loop of a timer";
    }
    EXPECT_EQ(other.references(), 0);
    // The controller was neither terminated nor parted from its handler, so this last release has
    // to return every reference to the host.
    EXPECT_EQ(controller->release(), 0u);
    EXPECT_EQ(GainClient::newest(), nullptr);
    EXPECT_EQ(host.references(), 0);
}

} // namespace
} // namespace testing_support
