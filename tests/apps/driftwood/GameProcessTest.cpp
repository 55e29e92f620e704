#include <gtest/gtest.h>

#include <signal.h>

#include <regex>
#include <thread>

#include "ChildProcess.hpp"
#include "Options.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using app_test::ChildProcess;
using app_test::ReadText;

// The built game run as its own process, in a folder of its own, with a fresh data folder.
class GameProcessTest : public testing_support::TempFolderTest {
protected:
    GameProcessTest() { std::filesystem::create_directories(Under("work")); }

    ChildProcess::Setup Game(std::vector<std::string> arguments, const std::string& data = "data") {
        arguments.insert(arguments.begin(), {DRIFTWOOD_GAME_PATH, "--data", Under(data).string()});
        return {arguments,
                Under("work"),
                Under(data + ".out"),
                {{"DRIFTWOOD_CONTENT", std::nullopt}, {"DRIFTWOOD_DATA", std::nullopt}}};
    }
    std::string LogOf(const std::string& data = "data") {
        return ReadText(Under(data + "/Logs/driftwood.log"));
    }
};

class StopSignalTest : public GameProcessTest, public testing::WithParamInterface<int> {};

TEST_P(StopSignalTest, QuitsCleanlyAndSaves) {
    ChildProcess game(Game({"--headless"}));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (LogOf().find("Game state: MainMenu") == std::string::npos &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_NE(LogOf().find("Game state: MainMenu"), std::string::npos) << game.Output();
    game.Signal(GetParam());
    EXPECT_EQ(game.Wait(), 0) << "a clean exit, not death by the signal\n" << game.Output();
    EXPECT_NE(LogOf().find("Exited after"), std::string::npos) << LogOf();
    EXPECT_TRUE(std::filesystem::exists(Under("data/Game/Xxdafw6840/Synced/SettingsGame.json")));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

TEST_F(GameProcessTest, VersionIsPrintedWithoutStarting) {
    EXPECT_EQ(app_test::RunToEnd(Game({"--version"})), 0);
    EXPECT_EQ(ReadText(Under("data.out")), driftwood::VersionText());
    EXPECT_FALSE(std::filesystem::exists(Under("data/Logs"))) << "the game did not start";
}

class BadCommandLineTest : public GameProcessTest,
                           public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(BadCommandLineTest, IsRefusedWithExitCodeTwo) {
    EXPECT_EQ(app_test::RunToEnd(Game(GetParam())), 2);
    EXPECT_NE(ReadText(Under("data.out")).find("Usage: driftwood"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Under("data/Logs"))) << "the game did not start";
}

INSTANTIATE_TEST_SUITE_P(Table, BadCommandLineTest,
                         testing::Values(std::vector<std::string>{"--seconds", "1e9", "--dt", "0.001"},
                                         std::vector<std::string>{"--data", ""},
                                         std::vector<std::string>{"--frames", "many"}));

// The log without what differs between runs: the time stamps, durations and the data folder.
std::string Comparable(std::string log, const std::filesystem::path& data) {
    for (size_t at = log.find(data.string()); at != std::string::npos; at = log.find(data.string(), at))
        log.replace(at, data.string().size(), "<data>");
    log = std::regex_replace(
        log, std::regex(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z )", std::regex::multiline), "");
    return std::regex_replace(log, std::regex(R"(\d+ ms\b)"), "N ms");
}

TEST_F(GameProcessTest, OneSeedGivesTheSameRunTwice) {
    const std::vector<std::string> run{"--headless", "--seed", "7", "--frames", "240"};
    ASSERT_EQ(app_test::RunToEnd(Game(run, "first")), 0) << ReadText(Under("first.out"));
    ASSERT_EQ(app_test::RunToEnd(Game(run, "second")), 0) << ReadText(Under("second.out"));
    const std::string first = Comparable(LogOf("first"), Under("first"));
    EXPECT_NE(first.find("Exited after 240 frames"), std::string::npos) << first;
    EXPECT_EQ(first, Comparable(LogOf("second"), Under("second")));
}

TEST_F(GameProcessTest, ANormalStartLogsNoErrorAndNoStack) {
    ASSERT_EQ(app_test::RunToEnd(Game({"--headless", "--frames", "60"})), 0);
    const std::string output = ReadText(Under("data.out"));
    EXPECT_EQ(output.find("[E]"), std::string::npos) << output;
    EXPECT_EQ(output.find("  at "), std::string::npos) << output;
    EXPECT_NE(output.find("Game state: MainMenu"), std::string::npos) << output;
    EXPECT_TRUE(std::regex_search(
        output, std::regex(R"(Step debug time \| Services \| \d+ ms \| \d+ ms)")))
        << "the step and the total time, as the boot logs them\n"
        << output;
}

}  // namespace
