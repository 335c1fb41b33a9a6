#include "tools/claphost/sound_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>

namespace {

using namespace claphost;
namespace fs = std::filesystem;

struct QuorelHost : testing::Test {
    const fs::path folder = fs::temp_directory_path() / ("quorel-host-" + std::to_string(getpid()));

    QuorelHost() { fs::create_directories(folder); }
    ~QuorelHost() override { fs::remove_all(folder); }

    std::string contentsOf(const char* file) const {
        std::ifstream stream(folder / file);
        return {std::istreambuf_iterator(stream), {}};
    }

    /// The exit code, or -1 after a crash. The output goes to the files "stdout" and "stderr".
    int run(const std::string& arguments, const std::string& module = MODULE_CLAP_PATH) const {
        const std::string command = "cd '" + folder.string() + "' && DISPLAY= exec '" QUOREL_HOST_PATH "' '" +
                                    module + "' " + arguments + " >stdout 2>stderr";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// A second of silence that ends in a click.
    void writeClick(const char* file, std::size_t channels) const {
        std::vector<float> samples(22050);
        samples.back() = 0.25;
        writeSound(folder / file, {Audio(channels, samples), 22050});
    }
};

TEST_F(QuorelHost, PansAMonoOrStereoFileInTimeWithItsInput) {
    for (const std::size_t channels : {1, 2}) {
        writeClick("in.wav", channels);
        ASSERT_EQ(run("in.wav out.wav --preset 'Keep R Only'"), 0) << contentsOf("stderr");
        const Sound panned = readSound(folder / "out.wav");
        EXPECT_EQ(panned.sampleRate, 22050);
        ASSERT_EQ(panned.audio.size(), 2U);
        ASSERT_EQ(panned.audio[0].size(), 22050U);
        EXPECT_NEAR(panned.audio[0].back(), 0, 1e-4);
        EXPECT_NEAR(panned.audio[1].back(), 0.25 * std::sqrt(2), 1e-4);
    }
}

TEST_F(QuorelHost, MeasuresAGeneratedSignalWhenGivenNoFile) {
    ASSERT_EQ(run(""), 0) << contentsOf("stderr");
    for (const char* part : {"Quorel 2", "latency of 63 samples", "Pan at -90 °"})
        EXPECT_NE(contentsOf("stdout").find(part), std::string::npos) << part;
}

TEST_F(QuorelHost, ExplainsAFailureInOneLine) {
    writeClick("in.wav", 2);
    writeClick("surround.wav", 6);
    writeClick("cut.wav", 2);
    fs::resize_file(folder / "cut.wav", 5000);
    std::ofstream(folder / "text.wav") << "RIFF, but no more than that";

    const struct {
        const char* arguments;
        const char* explanation;
        const char* module = MODULE_CLAP_PATH;
    } cases[] = {
        {"missing.wav out.wav", "cannot read missing.wav"},
        {"text.wav out.wav", "cannot read text.wav"},
        {"cut.wav out.wav", "cut short"},
        {"surround.wav out.wav", "6 channels"},
        {"in.wav nowhere/out.wav", "cannot write nowhere/out.wav"},
        {"in.wav out.wav --preset Nope", "no preset \"Nope\""},
        {"in.wav", "usage"},
        {"--preset", "usage"},
        {"", "missing.clap", "missing.clap"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments, c.module), 1) << c.arguments;
        const std::string message = contentsOf("stderr");
        EXPECT_NE(message.find(c.explanation), std::string::npos) << message;
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
        EXPECT_FALSE(fs::exists(folder / "out.wav"));
    }
}

} // namespace
