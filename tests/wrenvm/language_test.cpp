#include "tools/wren/script_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace wrenvm {
namespace {

/// Each program in data/ says in its "expect" comments what it prints.
class Program : public testing::TestWithParam<const char*> {};

TEST_P(Program, PrintsWhatItsCommentsExpect) {
    const std::string path = std::string(TEST_DATA_DIR "/") + GetParam() + ".wren";
    const std::string marker = "// expect: ";
    std::string expected;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (const std::size_t at = line.find(marker); at != std::string::npos)
            expected += line.substr(at + marker.size()) + "\n";
    }
    ASSERT_NE(expected, "");

    std::string output;
    Configuration configuration;
    configuration.write = [&](std::string_view text) { output += text; };
    configuration.reportError = [](const Error& error) {
        ADD_FAILURE() << error.line << ": " << error.message;
    };
    // Collecting after every allocation shows up any object that the collector fails to reach.
    configuration.initialHeapSize = configuration.minHeapSize = configuration.heapGrowthPercent = 0;
    EXPECT_EQ(runScriptFile(path, configuration), Result::success);
    EXPECT_EQ(output, expected);
}

INSTANTIATE_TEST_SUITE_P(Language, Program,
                         testing::Values("syntax", "control_flow", "classes", "numbers", "strings",
                                         "collections", "imports"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace wrenvm
