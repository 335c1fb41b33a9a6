// Writes what the CLAP module makes of every scene, as raw floats. The other formats are held to that file.

#include "tests/modules/product/scenes.h"
#include "tools/claphost/instance.h"
#include "vanta/core/fatal.h"

#include <cmath>
#include <fstream>

namespace product {
namespace {

using namespace claphost;

class ClapProduct final : public SoundingProduct {
public:
    void start(double sampleRate, int maxFrames) override {
        vanta::require(instance_.activate(sampleRate, maxFrames), "the CLAP module does not start");
    }

    void process(std::array<float*, 2> inputs, std::array<float*, 2> outputs, int frames) override {
        instance_.process(inputs, outputs, frames);
    }

    void setParameter(int index, double value) override {
        // Takes the module's parameters to be listed in the order of the product's indices. `at`
        // throws for an index beyond the list.
        const clap_param_info& info = instance_.params().at(std::size_t(index));
        // CLAP takes values in the parameter's own range. On a stepped range of 0 to 7, 0.5 gives
        // 3.5 and is rounded to 4.
        const double ranged = std::lerp(info.min_value, info.max_value, value);
        instance_.setParam(info.id, (info.flags & paramIsStepped) != 0 ? std::round(ranged) : ranged);
        // Hands the change over without a block of sound, so that it is in force before the next
        // one.
        instance_.flush();
    }

private:
    Module module_{MODULE_CLAP_PATH};
    Instance instance_{module_};
};

} // namespace
} // namespace product

int main(int argc, char** argv) {
    vanta::require(argc == 2, "usage: record_clap_sound FILE");
    std::ofstream file(argv[1], std::ios::binary);
    for (int scene = 0; scene < product::numScenes; ++scene) {
        // A new instance for each scene, as in the test that reads the file.
        product::ClapProduct clap;
        setSceneParameters(clap, scene);
        const std::vector<float> sound = playScene(clap, scene);
        file.write(reinterpret_cast<const char*>(sound.data()),
                   std::streamsize(sound.size() * sizeof(float)));
    }
    // A stream that failed to open or to write stays failed, so this one check covers the whole
    // run.
    return file.flush() ? 0 : 1;
}
