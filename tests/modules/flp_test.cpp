// The FL Studio module as it ships, in the stand-in host.

#include "quorel/model/parameter_index.h"
#include "quorel/model/parameters.h"
#include "tests/modules/product/hosted_product.h"
#include "tests/support/loaded_module.h"
#include "tools/flphost/instance.h"

#include <gtest/gtest.h>

#include <bit>
#include <objbase.h>

namespace product {
namespace {

using namespace flphost;

// The order of the members matters: the module has to be loaded before `CreatePlugInstance` can be
// looked up in it, and since members die in reverse order, the instance is gone before `dll` is.
struct LoadedInstance {
    testing_support::LoadedModule dll{MODULE_FLP_PATH};
    Instance instance{dll.find<CreatePlugInstance>("CreatePlugInstance")};
};

class FLProduct final : public HostedProduct, LoadedInstance {
public:
    void start(double sampleRate, int maxFrames) override {
        // The message carries an integer, so a fraction of the rate is cut off: 44100.5 would
        // arrive as 44100.
        instance.send(PluginMessage::setSampleRate, std::intptr_t(sampleRate));
        instance.send(PluginMessage::setBlockSize, maxFrames);
    }

    void process(std::array<float*, 2> inputs, std::array<float*, 2> outputs, int frames) override {
        // `Eff_Render` gets one buffer of interleaved samples, while the interface has one pointer
        // per channel. Sample i is frame i / 2 of channel i % 2, so samples[5] is the right
        // channel of frame 2. The same buffer serves as source and destination.
        std::vector<float> samples(2 * std::size_t(frames));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = inputs[i % 2][i / 2];
        instance.plug().Eff_Render(samples.data(), samples.data(), frames);
        for (std::size_t i = 0; i < samples.size(); ++i)
            outputs[i % 2][i / 2] = samples[i];
    }

    void setParameter(int index, double value) override {
        // With `fromMidi` the value goes in as a fraction of 2^30: 0.5 becomes 536870912, and 1
        // becomes 1073741824, which still fits into 32 bits. `setPan` below leaves the flag out
        // and passes the parameter's own unit instead.
        instance.plug().ProcessParam(index, std::int32_t(value * (1 << 30)), setValue | fromMidi);
    }
    double parameter(int index) override { return normalized(index, instance.value(index)); }
    State saveState() override { return instance.saveState(); }

    /// The interface tells of no failure, so this looks at what was kept.
    bool loadState(const State& state) override {
        // Saving again and comparing the bytes only works because equal settings give equal bytes.
        instance.loadState(state);
        return instance.saveState() == state;
    }

    bool openEditor(void* parent) override {
        instance.send(PluginMessage::showEditor, std::intptr_t(parent));
        // Success means that the editor's window exists as a direct child of the window that was
        // passed in.
        return GetParent(HWND(instance.plug().editorHandle)) == parent;
    }
    void closeEditor() override { instance.send(PluginMessage::showEditor, 0); }

    std::vector<Edit> takeEdits() override {
        std::vector<Edit> edits;
        // The exchange leaves an empty list behind, so the next call returns only what changed
        // after this one.
        for (const auto& [index, value] : std::exchange(instance.host.paramChanges, {}))
            edits.push_back({Edit::Kind::set, index, normalized(index, value)});
        return edits;
    }
    bool hasGestures() const override { return false; }

private:
    // Brings a value from the host's side to 0..1. A discrete parameter is a plain integer there,
    // a continuous one is a float whose bits travel in the integer: 90.0f arrives as 0x42B40000
    // and must not be converted as a number.
    double normalized(int index, std::int32_t hostValue) const {
        const vanta::Parameter& curve = *curves_[std::size_t(index)];
        return curve.toNormalized(curve.isDiscrete() ? double(hostValue) : std::bit_cast<float>(hostValue));
    }

    vanta::Vec<vanta::Owned<vanta::Parameter>> curves_ = quorel::makeParameters();
};

struct FLModule : testing::Test, LoadedInstance {
    void setPan(float degrees) {
        instance.plug().ProcessParam(quorel::paramPan, std::bit_cast<int>(degrees), setValue);
    }
    std::string shownPan() const { return instance.name(NameSection::parameterValue, quorel::paramPan); }
};

TEST_F(FLModule, DescribesQuorel) {
    const TFruityPlugInfo info = *instance.plug().info;
    EXPECT_EQ(instance.plug().hostTag, Host::tag);
    EXPECT_STREQ(info.longName, "Quorel 2");
    EXPECT_STREQ(info.shortName, "Quorel 2");
    EXPECT_EQ((std::array{info.sdkVersion, info.flags, info.numParams}), (std::array{1, 0x200000, 25}));
    EXPECT_EQ(instance.name(NameSection::preset, 24), "Vocal Doubler");

    float frame[2] = {};
    instance.send(PluginMessage::processMode, 0);
    instance.plug().Eff_Render(frame, frame, 1);
    // Compared as one string, so a message that is added, lost or out of order fails the test.
    EXPECT_EQ(instance.host.takeMessages(), "13=0 9=25 30=63");
}

TEST_F(FLModule, SavesToAndRestoresFromTheSystemsOwnStream) {
    ::IStream* stream = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    // The module calls the system's object through its own declaration of the interface, which
    // works only while the methods of both have the same order and signatures.
    auto* const asDeclared = reinterpret_cast<vanta::flp::IStream*>(stream);
    setPan(90);
    instance.plug().SaveRestoreState(asDeclared, true);
    // Moves the pan away from the saved value, as otherwise a restore that did nothing would pass.
    setPan(-45);
    EXPECT_EQ(shownPan(), "-45°");
    // Saving left the position behind the last byte. Reading has to begin at the first.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    instance.plug().SaveRestoreState(asDeclared, false);
    EXPECT_EQ(shownPan(), "90°");
    stream->Release();
}

} // namespace

std::unique_ptr<HostedProduct> hostProduct() {
    return std::make_unique<FLProduct>();
}

} // namespace product
