/*
 * Builds a repeatable test scene and lights it with the compositor. `panelScene` paints level 0 of
 * the diffuse, material and depth maps, first a noisy ground and then sixty fittings, adds a sky
 * and derives the smaller levels last. All chance comes from one `Dice` with a fixed seed, so
 * equal sizes give equal scenes. `LightingRig` prepares the tiles, buffers and skybox once in its
 * constructor, after which `light` can be called repeatedly on the same scene.
 */
#include "bench/lighting/scene.h"

#include "vanta/graphics/draw.h"
#include "vanta/gui/box_list.h"

#include <random>

namespace lighting_bench {
namespace {

class Dice {
public:
    // Takes the remainder of the raw number because the standard fixes the sequence of mt19937 but
    // not that of its distributions. The limit must be above zero.
    int below(int limit) { return int(random_() % unsigned(limit)); }
    // From `from` up to 255: byte(40) gives 40 to 255.
    std::uint8_t byte(int from = 0) { return std::uint8_t(from + below(256 - from)); }

private:
    std::mt19937 random_{7};
};

void paintGround(Scene& scene, Dice& dice) {
    const box2i bounds = scene.diffuse.level(0).bounds();
    for (int y = 0; y < bounds.height(); ++y) {
        for (int x = 0; x < bounds.width(); ++x) {
            const auto grain = std::uint8_t(110 + dice.below(8));
            // Alpha is the strength of the glow, so the ground has none.
            scene.diffuse.level(0).at(x, y) = {grain, std::uint8_t(grain + 12), std::uint8_t(grain + 20), 0};
            // Red, which is read as roughness, grows from left to right: at a width of 930, column
            // 465 gets 127.
            scene.material.level(0).at(x, y) = {std::uint8_t(255 * x / bounds.width()), 60, 128, 255};
            scene.depth.level(0).at(x, y).l = std::uint16_t(15000 + dice.below(200));
        }
    }
}

/// Places run past the edges too.
void paintFittings(Scene& scene, Dice& dice) {
    const vec2i size = scene.diffuse.level(0).bounds().size();
    // Fittings grow with the picture, twofold at a width of 1860, but never shrink below their
    // size at 930.
    const float scale = std::max(1.0f, float(size.x) / 930);
    for (int i = 0; i < 60; ++i) {
        const auto x = float(dice.below(size.x));
        const auto y = float(dice.below(size.y));
        // At a height of 600 the radius is 6 to 49 before scaling. The + 1 keeps the limit above
        // zero for pictures less than 8 high.
        const float radius = float(6 + dice.below(std::min(44, size.y / 8 + 1))) * scale;
        // Every sixth fitting glows, ten in all. Their indices are even, so they are all round.
        const bool isLamp = i % 6 == 0;
        // Braces evaluate from left to right, which fixes the order of the rolls. Only lamps roll
        // for alpha, so changing who is a lamp shifts everything painted afterwards.
        const RGBA color{dice.byte(40), dice.byte(40), dice.byte(40),
                         isLamp ? dice.byte(60) : std::uint8_t(0)};
        const RGBA finish{dice.byte(), dice.byte(1), dice.byte(), 255};
        // 257 stretches a byte over the full 16 bits: 255 becomes 65535.
        const L16 height{std::uint16_t(dice.byte() * 257)};
        if (i % 2 == 0) {
            aaSoftEllipse(scene.diffuse.level(0).view(), x, y, radius - 1, radius, 1, 1, color);
            aaSoftEllipse(scene.material.level(0).view(), x, y, radius - 1, radius, 1, 1, finish);
            aaSoftDisc(scene.depth.level(0), x, y, radius / 4, radius, height);
        } else {
            aaFillRectFloat(scene.diffuse.level(0).view(), x - radius, y, x + radius, y + radius, color);
            aaFillRectFloat(scene.material.level(0).view(), x - radius, y, x + radius, y + radius, finish);
            aaFillRectFloat(scene.depth.level(0).view(), x - radius, y, x + radius, y + radius, height);
        }
    }
}

void paintSky(Mipmap<RGBA>& skybox) {
    skybox.size(12, 1066, 600);
    const ImageRef<RGBA> sky = skybox.level(0);
    for (int y = 0; y < sky.h; ++y) {
        for (int x = 0; x < sky.w; ++x) {
            // Bright panes fill every second column of 90 pixels and the middle one of every three
            // rows of 70; (100, 80) is in one.
            const bool isWindow = x / 90 % 2 == 1 && y / 70 % 3 == 1;
            sky.at(x, y) =
                isWindow ? RGBA{255, 250, 235, 255}
                         : RGBA{std::uint8_t(x / 8), std::uint8_t(150 - y / 4), std::uint8_t(y / 3), 255};
        }
    }
    skybox.generateMipmaps(MipmapQuality::box);
}

} // namespace

// `lightPlainly` takes the same struct, so the two pictures can only agree if both are given equal
// values.
void Lights::applyTo(PBRCompositor& compositor) const {
    compositor.ambientLight(ambientLight);
    compositor.light1Color(light1Color);
    compositor.light2Dir(light2Dir);
    compositor.light2Color(light2Color);
    compositor.light3Dir(light3Dir);
    compositor.light3Color(light3Color);
    compositor.skyboxAmount(skyboxAmount);
    compositor.tonemapThreshold(tonemapThreshold);
    compositor.tonemapRatio(tonemapRatio);
}

// The depth needs levels up to 4 for ambient light and the diffuse map up to 5 for the glow. The
// material is read at full size only.
Scene::Scene(int width, int height) {
    diffuse.size(5, width, height);
    material.size(0, width, height);
    depth.size(4, width, height);
}

// Call it once level 0 is finished, as later painting would not reach the smaller levels. Each
// diffuse level is made from the one before, so they go upwards.
void Scene::generateLevels() {
    depth.generateMipmaps(MipmapQuality::box);
    for (int level = 1; level < diffuse.levelCount(); ++level) {
        diffuse.generateNextLevel(level == 1 ? MipmapQuality::boxAlphaCovIntoPremul : MipmapQuality::cubic,
                                  diffuse.level(level - 1).bounds(), level);
    }
}

Scene panelScene(int width, int height) {
    Scene scene(width, height);
    Dice dice;
    paintGround(scene, dice);
    paintFittings(scene, dice);
    paintSky(scene.skybox);
    scene.generateLevels();
    return scene;
}

LightingRig::LightingRig(const Scene& scene, int numThreads, int tileSize)
    : scene_(scene), pool_(numThreads) {
    const box2i bounds = scene.diffuse.level(0).bounds();
    picture_.size(bounds.width(), bounds.height());
    tileAreas({&bounds, 1}, tileSize, tileSize, tiles_);
    compositor_.resizeBuffers(bounds.width(), bounds.height(), tileSize, tileSize);
    for (const auto& pass : compositor_.passes()) {
        // The cast gives null for every other kind of pass, so only the reflections receive the
        // sky, and none do if the scene has no skybox.
        auto* reflections = dynamic_cast<PassSkyboxReflections*>(pass.get());
        if (reflections && scene.skybox.levelCount() > 0)
            reflections->setSkybox(scene.skybox.level(0));
    }
}

// Returns a view of the rig's own picture, which the next call overwrites.
ImageRef<const RGBA> LightingRig::light(IProfiler* profiler) {
    compositor_.compositeTile(picture_, tiles_, scene_.diffuse, scene_.material, scene_.depth, profiler);
    return picture_;
}

} // namespace lighting_bench
