#include <gtest/gtest.h>

#include "ChildProcess.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using app_test::ChildProcess;
using app_test::ReadText;

// The build installed to a fresh prefix, run from a folder of its own without the source tree's help.
class InstallTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override {
        fs::create_directories(Under("work"));
        const auto installed = app_test::RunToEnd({{DRIFTWOOD_CMAKE_COMMAND, "--install", DRIFTWOOD_BUILD_DIR,
                                                    "--prefix", Under("prefix").string()},
                                                   Under("work"),
                                                   Under("install.out"),
                                                   {}});
        ASSERT_EQ(installed, 0) << ReadText(Under("install.out"));
    }

    // Runs an executable headless for a few frames; the exit code, the output in `name`.out.
    std::optional<int> Run(const fs::path& executable, const std::string& name,
                           std::optional<std::string> contentVariable = std::nullopt) {
        return app_test::RunToEnd(
            {{executable.string(), "--headless", "--frames", "30", "--data", Under(name + "-data").string()},
             Under("work"),
             Under(name + ".out"),
             {{"DRIFTWOOD_CONTENT", contentVariable}, {"DRIFTWOOD_DATA", std::nullopt}}});
    }
};

TEST_F(InstallTest, TheInstalledGameFindsItsContentBesideItself) {
    EXPECT_TRUE(fs::exists(Under("prefix/bin/driftwood-server")));
    EXPECT_TRUE(fs::exists(Under("prefix/share/driftwood/content/data/items")));
    ASSERT_EQ(Run(Under("prefix/bin/driftwood"), "installed"), 0) << ReadText(Under("installed.out"));
    const std::string output = ReadText(Under("installed.out"));
    EXPECT_NE(output.find("Content: " + Under("prefix/share/driftwood/content").string()), std::string::npos)
        << output;
    EXPECT_EQ(output.find("[E]"), std::string::npos) << output;
    EXPECT_NE(output.find("Game state: MainMenu"), std::string::npos) << output;
}

TEST_F(InstallTest, AMovedGameNeedsTheContentVariable) {
    fs::create_directories(Under("moved/bin"));
    fs::copy_file(Under("prefix/bin/driftwood"), Under("moved/bin/driftwood"));
    EXPECT_EQ(Run(Under("moved/bin/driftwood"), "alone"), 1);
    EXPECT_NE(ReadText(Under("alone.out")).find("driftwood: no content found"), std::string::npos)
        << ReadText(Under("alone.out"));

    EXPECT_EQ(Run(Under("moved/bin/driftwood"), "pointed", Under("prefix/share/driftwood/content").string()),
              0)
        << ReadText(Under("pointed.out"));
    EXPECT_EQ(ReadText(Under("pointed.out")).find("[E]"), std::string::npos)
        << ReadText(Under("pointed.out"));
}

}  // namespace
