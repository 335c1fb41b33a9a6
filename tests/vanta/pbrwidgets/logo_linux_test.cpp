/*
 * Checks what a hovered logo paints and what a click on it starts. The fixture puts one logo with
 * a half-opaque picture on the stage. The drawing test compares its maps before and after half a
 * second of hovering, while the click tests provide or omit a script named xdg-open in the folder
 * that PATH names.
 */
#include "tests/vanta/pbrwidgets/widget_maps.h"
#include "vanta/pbrwidgets/logo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

/// The PATH holds nothing but a folder of the test's own, so no real browser starts.
struct Logo : testing::Test, ControlStage {
    Logo() {
        fs::create_directories(folder);
        setenv("PATH", folder.c_str(), 1);
    }
    ~Logo() override {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(folder);
    }

    static Picture leftHalfOpaque() {
        Picture picture = flatImage(80, 80, RGBA{250, 150, 50, 0});
        picture.view().cropped({0, 0, 40, 80}).fill({250, 150, 50, 255});
        return picture;
    }

    // waitpid gives -1 when there is no child at all, 0 while one runs, and the ID of one that has
    // ended, so an unreaped child counts too.
    static bool hasChildProcess() { return waitpid(-1, nullptr, WNOHANG) != -1; }

    // Initialised before the constructor body replaces PATH.
    const std::string savedPath = getenv("PATH");
    const fs::path folder = fs::temp_directory_path() / ("logo-test-" + std::to_string(getpid()));
    UILogo& logo = add<UILogo>({0, 0, 40, 40}, leftHalfOpaque());
};

TEST_F(Logo, GlowsWhereItsPictureIsWhileHovered) {
    logo.defaultEmissive = 3;
    logo.emissiveOff = 10;
    // Alpha carries the glow: defaultEmissive 3 plus emissiveOff 10 where the picture is opaque.
    EXPECT_EQ(WidgetMaps(logo).diffuse.at(5, 20), (RGBA{250, 150, 50, 13}));

    moveTo({20, 20});
    run(0.5);
    const WidgetMaps maps(logo);
    EXPECT_EQ(maps.diffuse.at(5, 20), (RGBA{250, 150, 50, 43}));
    EXPECT_EQ(maps.diffuse.at(35, 20), (RGBA{10, 20, 30, 3}));
    EXPECT_EQ(maps.depth.at(5, 20).l, WidgetMaps::groundDepth);
    tick();
    EXPECT_TRUE(frame().empty());
}

TEST_F(Logo, HandsItsLinkOverAsOneArgumentWithoutWaiting) {
    // The opener blocks on the pipe until the test reads it, which is after the click has returned.
    const fs::path pipe = folder / "arguments";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The path is written in quotes, as streams do with paths, so the shell reads it as one word.
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho \"$#:$1\" > " << pipe << '\n';
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);

    logo.link = "https://example.com/?a=1&b=$(id); 'c' d";
    EXPECT_TRUE(click({20, 20}));
    // The script is still held up by the pipe here, so a child of this process would be seen.
    EXPECT_FALSE(hasChildProcess());
    std::string arguments;
    std::getline(std::ifstream(pipe), arguments);
    EXPECT_EQ(arguments, "1:" + logo.link);
}

TEST_F(Logo, AMissingOpenerIsHarmlessAndNoLinkTakesNoClick) {
    EXPECT_TRUE(click({20, 20}));
    EXPECT_FALSE(hasChildProcess());
    logo.link.clear();
    EXPECT_FALSE(click({20, 20}));
}

} // namespace
