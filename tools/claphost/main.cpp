// quorel-host: pans a sound file with a CLAP module, or shows the module at work on a generated signal.

#include "tools/claphost/editor_window.h"
#include "tools/claphost/sound_file.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace claphost {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* usage = "usage: quorel-host MODULE [in.wav out.wav] [--preset NAME]";
constexpr int blockFrames = 512;
constexpr int demoRate = 48000;

struct Options {
    std::vector<std::string> paths; ///< The module, and then either nothing or both sound files.
    std::optional<std::string> preset;
};

Options parseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // A final "--preset" without a name falls through to the next test and ends in the usage
        // text. The word after it is taken as it is, even with a leading dash, and a repeated
        // option replaces the earlier one.
        if (argument == "--preset" && i + 1 < arguments.size())
            options.preset = arguments[++i];
        else if (argument.starts_with("-"))
            throw std::runtime_error(usage);
        else
            options.paths.push_back(argument);
    }
    if (options.paths.size() != 1 && options.paths.size() != 3)
        throw std::runtime_error(usage);
    return options;
}

void choosePreset(const Module& module, Instance& instance, const std::string& name) {
    std::string known;
    for (const PresetEntry& preset : module.presets()) {
        // A preset that has the name but does not load is passed over, so the search goes on and
        // may end in the error below.
        if (preset.name == name && instance.loadPreset(preset.loadKey))
            return;
        known += (known.empty() ? "" : ", ") + preset.name;
    }
    throw std::runtime_error("there is no preset \"" + name + "\"; the presets are: " + known);
}

void start(Instance& instance, const Sound& sound) {
    // The channels can only change while the plug-in is inactive, and an earlier run may have left
    // it active.
    instance.deactivate();
    if (!instance.setChannels(int(sound.audio.size()), 2))
        throw std::runtime_error("cannot pan " + std::to_string(sound.audio.size()) +
                                 " channels, only 1 or 2");
    if (!instance.activate(sound.sampleRate, blockFrames))
        throw std::runtime_error("the plug-in refuses to start");
}

/// The result is as long as `sound` and lines up with it: the plug-in's latency is taken out.
Sound pan(Instance& instance, Sound sound) {
    start(instance, sound);
    // Asked after `start`, since the latency may depend on the sample rate and channels. At a
    // latency of 64, 1000 frames are padded to 1064 so that the tail comes out, and then the first
    // 64 are dropped, which leaves 1000.
    const int latency = instance.latency();
    for (std::vector<float>& channel : sound.audio)
        channel.resize(channel.size() + std::size_t(latency));
    sound.audio = instance.render(std::move(sound.audio));
    if (sound.audio.empty())
        throw std::runtime_error("the plug-in failed to process");
    for (std::vector<float>& channel : sound.audio)
        channel.erase(channel.begin(), channel.begin() + latency);
    return sound;
}

void printLevels(const std::string& label, const Sound& sound) {
    const auto decibels = [](const std::vector<float>& channel) {
        const double energy = std::inner_product(channel.begin(), channel.end(), channel.begin(), 0.0);
        // Ten times the logarithm of the mean square equals twenty times that of the RMS: a
        // constant 0.5 gives 0.25 and so -6.0 dB. Silence gives minus infinity. The sum runs in
        // double, as its start value is 0.0.
        return 10 * std::log10(energy / double(channel.size()));
    };
    // A mono sound has the same channel at the front and the back, so both columns agree.
    std::printf("  left %6.1f dB   right %6.1f dB   %s\n", decibels(sound.audio.front()),
                decibels(sound.audio.back()), label.c_str());
}

void panFile(Instance& instance, const std::string& from, const std::string& to) {
    const Sound input = readSound(from);
    // `pan` works on a copy, which leaves `input` whole for its level below.
    const Sound output = pan(instance, input);
    writeSound(to, output);
    std::printf("Panned %zu frames at %d Hz. RMS levels:\n", output.audio[0].size(), output.sampleRate);
    printLevels(from, input);
    printLevels(to, output);
}

/// A mono arpeggio of plucked notes, in a whole number of blocks so that it can loop.
Sound makeDemoSignal() {
    constexpr double pitches[] = {110, 164.81, 220, 261.63, 329.63, 440, 329.63, 220};
    // 32 blocks are 16384 frames, or about 0.34 s; eight notes make 131072 frames, exactly 256
    // blocks. `playInLoop` relies on that whole number.
    constexpr int noteFrames = 32 * blockFrames;
    // The highest partial is 16 times 440, or 7040 Hz, well below half the sample rate, so nothing
    // folds back.
    constexpr int partials = 16;
    constexpr double level = 0.25;
    // A note has fallen to about 5% of its level when the next one begins: exp(-9 * 0.34).
    constexpr double decayPerSecond = 9;
    std::vector<float> samples;
    for (const double pitch : pitches) {
        for (int frame = 0; frame < noteFrames; ++frame) {
            const double seconds = double(frame) / demoRate;
            double sum = 0;
            for (int partial = 1; partial <= partials; ++partial)
                sum += std::sin(2 * std::numbers::pi * pitch * partial * seconds) / partial;
            samples.push_back(float(level * sum * std::exp(-decayPerSecond * seconds)));
        }
    }
    return {{samples}, demoRate};
}

void measure(Instance& instance, const Sound& signal) {
    // The time covers all of `pan`, including the activation and the extra frames for the latency.
    const Clock::time_point began = Clock::now();
    const Sound panned = pan(instance, signal);
    const std::chrono::duration<double> took = Clock::now() - began;
    const double seconds = double(signal.audio[0].size()) / signal.sampleRate;
    std::printf("Panned %.1f s of a generated signal at %d Hz in %.1f ms, with a latency of %d samples. "
                "RMS levels:\n",
                seconds, signal.sampleRate, 1000 * took.count(), instance.latency());
    printLevels("input", signal);
    printLevels("output", panned);

    const std::optional<clap_id> knob = instance.findParam("Pan");
    if (!knob)
        return;
    const double setting = instance.value(*knob);
    for (const double value : {0.0, 1.0}) {
        // Only queues the value; it reaches the plug-in with the first block that `pan` renders.
        instance.setParam(*knob, value);
        printLevels("output with Pan at " + instance.text(*knob, value), pan(instance, signal));
    }
    // Also just queued, so the old setting returns with the next block, which is the first one
    // played under the editor.
    instance.setParam(*knob, setting);
}

/// Feeds the signal to the instance at the pace of a sound card, until asked to stop.
void playInLoop(const std::stop_token& stop, Instance& instance, Sound signal) {
    // Converted to nanoseconds before the division, as whole seconds would give 512 / 48000 = 0.
    // The result is 10666666 ns, about 10.7 ms a block.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(blockFrames)) / signal.sampleRate;
    std::vector<float>& samples = signal.audio[0];
    std::vector<EventList::Event> discarded;
    float left[blockFrames];
    float right[blockFrames];
    Clock::time_point due = Clock::now();
    // Each block is read in place, so the signal's length must be a multiple of `blockFrames`; the
    // last block would run past the end otherwise.
    for (std::size_t frame = 0; !stop.stop_requested(); frame = (frame + blockFrames) % samples.size()) {
        instance.process(std::array{&samples[frame]}, std::array{left, right}, blockFrames);
        // Emptied at every block, or the plug-in's events would pile up for as long as the editor
        // is open.
        instance.received().takeInto(discarded);
        // Sleeps until a point on a fixed grid, so delays do not add up: after a late block the
        // following ones run at once until they have caught up.
        std::this_thread::sleep_until(due += period);
    }
}

void showEditor(Instance& instance, const Sound& signal) {
    start(instance, signal);
    EditorWindow window(instance);
    if (!window.error().empty()) {
        std::printf("No editor is shown: %s.\n", window.error().c_str());
        return;
    }
    std::puts("Showing the editor, with the signal running through it unheard. Close its window to quit.");
    // The loop below may run for long, and a piped output would hold the message back until the
    // end.
    std::fflush(stdout);
    // Declared after `window`, so it is destroyed first: the jthread asks for a stop and joins,
    // and only then does the editor close. The signal is copied into the thread, while the
    // instance is shared.
    const std::jthread audioThread(playInLoop, std::ref(instance), signal);
    while (window.handleEvents())
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

void run(const Options& options) {
    // Declared before the instance and so destroyed after it, as the plug-in's code comes from the
    // module.
    const Module module(options.paths[0]);
    if (!module.error().empty())
        throw std::runtime_error(module.error());
    Instance instance(module);
    if (options.preset)
        choosePreset(module, instance, *options.preset);
    if (options.paths.size() > 1)
        return panFile(instance, options.paths[1], options.paths[2]);

    std::printf("%s %s\n", module.descriptor().name, module.descriptor().version);
    const Sound signal = makeDemoSignal();
    measure(instance, signal);
    // An empty DISPLAY counts as none, so without a display the program ends after the
    // measurements.
    if (const char* display = std::getenv("DISPLAY"); display != nullptr && *display != '\0')
        showEditor(instance, signal);
}

} // namespace
} // namespace claphost

int main(int argc, char** argv) {
    try {
        claphost::run(claphost::parseOptions({argv + 1, argv + argc}));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors thrown anywhere below arrive here as text, the usage line among them, after the
        // instance and module have been torn down.
        std::fprintf(stderr, "quorel-host: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
