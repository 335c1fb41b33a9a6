/*
 * Sets up and plays the scenes by which the module formats are compared sample by sample.
 * Settings, sample rate and block lengths follow from the scene number and fixed tables, and the
 * noise comes from a generator with its standard seed, so each run gets the same input. Parameters
 * are set first, then `playScene` starts the instance and feeds it block by block.
 */
#include "tests/modules/product/scenes.h"

#include "quorel/model/parameter_index.h"

#include <algorithm>
#include <random>

namespace product {
namespace {

constexpr double sampleRates[] = {48000, 44100, 96000};
constexpr int maxFrames = 256;
constexpr int blockLengths[] = {maxFrames, 64, 1, 100, 33, 192};

} // namespace

void setSceneParameters(SoundingProduct& product, int scene) {
    for (int index = quorel::paramPan; index < quorel::numParameters; ++index) {
        // Gives the odd numbers from 5 to 49: index 3 in scene 1 makes 24 % 23 = 1, hence 7/64.
        // Sixty-fourths are exact both as floats and as fractions of 2^30.
        const double sixtyFourths = 5 + 2 * ((7 * index + 3 * scene) % 23);
        product.setParameter(index, index == quorel::paramPanLaw ? scene % 2 : sixtyFourths / 64);
    }
    product.setParameter(quorel::paramPanMode, scene / (numScenes - 1.0));
}

std::vector<float> playScene(SoundingProduct& product, int scene) {
    std::minstd_rand random;
    std::vector<float> input(2 * sceneFrames), output(input.size());
    std::ranges::generate(input, [&] { return float(random() % 65536) / 65536 - 0.5f; });

    product.start(sampleRates[std::size_t(scene) % std::size(sampleRates)], maxFrames);
    for (int done = 0, block = 0; done < sceneFrames; ++block) {
        const int frames =
            std::min(blockLengths[std::size_t(block) % std::size(blockLengths)], sceneFrames - done);
        // True for the one block that contains frame 6000. The block lengths repeat every 646
        // frames, so that block starts at 9 * 646 = 5814, and the pan moves there.
        if (done <= sceneFrames / 2 && done + frames > sceneFrames / 2)
            product.setParameter(quorel::paramPan, 0.875);
        float* const in = input.data() + done;
        float* const out = output.data() + done;
        product.process({in, in + sceneFrames}, {out, out + sceneFrames}, frames);
        done += frames;
    }
    return output;
}

} // namespace product
