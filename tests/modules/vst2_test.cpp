// The VST2 DLL as it ships, put through the tests that all Windows modules share.

#include "tests/modules/product/hosted_product.h"
#include "tests/support/loaded_module.h"
#include "tests/support/win32_desktop.h"
#include "tools/vst2host/instance.h"

#include <gtest/gtest.h>

namespace product {
namespace {

using namespace vst2host;

class VST2Product final : public HostedProduct {
public:
    void start(double sampleRate, int maxFrames) override { instance_.start(float(sampleRate), maxFrames); }
    void process(std::array<float*, 2> inputs, std::array<float*, 2> outputs, int frames) override {
        instance_.process(inputs.data(), outputs.data(), frames);
    }
    // The interface carries floats. The sixty-fourths of the scenes pass unchanged, while a value
    // such as 0.1 is rounded.
    void setParameter(int index, double value) override { instance_.setParameter(index, float(value)); }
    double parameter(int index) override { return instance_.parameter(index); }
    State saveState() override { return instance_.saveState(); }
    bool loadState(const State& state) override { return instance_.loadState(state); }
    bool openEditor(void* parent) override { return instance_.dispatch(effEditOpen, 0, 0, parent) == 1; }
    void closeEditor() override { instance_.dispatch(effEditClose); }

    std::vector<Edit> takeEdits() override {
        std::vector<Edit> edits;
        // Translates the host callbacks in the order in which they came. Opcodes other than these
        // three are skipped, as they say nothing about a parameter. The value comes with the
        // automate call only, in `opt`.
        for (const HostCall& call : instance_.takeCalls()) {
            if (call.opcode == audioMasterBeginEdit)
                edits.push_back({Edit::Kind::begin, call.index});
            else if (call.opcode == audioMasterAutomate)
                edits.push_back({Edit::Kind::set, call.index, call.opt});
            else if (call.opcode == audioMasterEndEdit)
                edits.push_back({Edit::Kind::end, call.index});
        }
        return edits;
    }

private:
    // Must stay in front of `instance_`, which is made from the module's entry point and has to be
    // destroyed before the module is unloaded.
    testing_support::LoadedModule module_{MODULE_VST2_PATH};
    Instance instance_{*module_.find<EntryPoint>("VSTPluginMain")};
};

TEST(VST2Module, TheResizeCornerTellsTheHostAndInCubaseAlsoGrowsItsWindow) {
    const testing_support::LoadedModule module(MODULE_VST2_PATH);
    for (const std::string host : {"Cubase", "REAPER"}) {
        SCOPED_TRACE(host);
        constexpr vanta::vec2i oldSize{930, 600};
        testing_support::Win32Desktop desktop;
        const HWND parent = desktop.createWindow({{}, oldSize});
        // The name in the options is what tells the two rounds apart. The instance is declared
        // after the desktop, so it goes first, while the parent window still exists.
        Instance instance(*module.find<EntryPoint>("VSTPluginMain"), {.product = host});
        ASSERT_EQ(instance.dispatch(effEditOpen, 0, 0, parent), 1);

        // Grabs the corner 4 pixels inside the edge, at (926, 596), and pulls it by half the width
        // and half the height, which keeps the proportions of 930 to 600.
        desktop.drag(parent, oldSize - vanta::vec2i{4, 4}, {465, 300});
        // The size is read from the editor's window and not computed from the drag. The test asks
        // only that it grew and that everybody agrees on it.
        const vanta::vec2i size = desktop.sizeOf(desktop.childOf(parent));
        ASSERT_GT(size.x, oldSize.x);
        const std::vector<HostCall> calls = instance.takeCalls();
        ASSERT_FALSE(calls.empty());
        // The drag may report sizes on its way, but the last call has to name the final one.
        EXPECT_EQ(calls.back(), (HostCall{audioMasterSizeWindow, size.x, size.y}));
        EXPECT_EQ(instance.editorRect().value().right, size.x);
        // Under the other name the parent has to keep its 930 by 600, as resizing it is then left
        // to the host.
        EXPECT_EQ(desktop.sizeOf(parent), host == "Cubase" ? size : oldSize);
    }
}

} // namespace

std::unique_ptr<HostedProduct> hostProduct() {
    return std::make_unique<VST2Product>();
}

} // namespace product
