#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "BackendProcess.hpp"
#include "ChildProcess.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using app_test::BackendProcess;
using app_test::ChildProcess;
using app_test::ReadText;

// The built game run as its own process against the reference backend on a loopback port.
class OnlineServicesProcessTest : public testing_support::TempFolderTest {
protected:
    OnlineServicesProcessTest() { std::filesystem::create_directories(Under("work")); }

    ChildProcess::Setup Game(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {DRIFTWOOD_GAME_PATH, "--headless", "--data", Under("data").string()});
        // Each run writes a file of its own.
        return {arguments,
                Under("work"),
                Under("game" + std::to_string(++runs_) + ".out"),
                {{"DRIFTWOOD_CONTENT", std::nullopt}, {"DRIFTWOOD_DATA", std::nullopt}}};
    }

    // Runs the game until its main menu shows, stops it and answers what it wrote.
    std::string PlayUntilMainMenu(std::vector<std::string> arguments) {
        ChildProcess game(Game(std::move(arguments)));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (game.Output().find("Game state: MainMenu") == std::string::npos &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        const std::string log = game.Output();
        EXPECT_NE(log.find("Game state: MainMenu"), std::string::npos) << log;
        return log;
    }

    std::string LastOutput() const { return ReadText(Under("game" + std::to_string(runs_) + ".out")); }

    // The player folder the run chose.
    static std::string PlayerFolder(const std::string& log) {
        std::smatch found;
        static const std::regex kFolder("SetPlayerFolder: (player_[0-9a-f-]{36})");
        return std::regex_search(log, found, kFolder) ? found[1].str() : std::string();
    }

private:
    int runs_ = 0;
};

TEST_F(OnlineServicesProcessTest, AFirstRunRegistersAndSignsInAndTheNextOneSignsInWithoutRegistering) {
    BackendProcess backend(Under("backend"));
    ASSERT_FALSE(backend.url().empty()) << backend.Output();

    const std::string first = PlayUntilMainMenu({"--backend", backend.url()});
    EXPECT_NE(first.find("Pelorin Connect True"), std::string::npos) << first;
    const std::string folder = PlayerFolder(first);
    ASSERT_FALSE(folder.empty()) << first;
    EXPECT_TRUE(std::filesystem::exists(Under("data/Game/" + folder + "/Synced/SettingsGame.json")));
    EXPECT_TRUE(std::filesystem::exists(Under("data/Game/" + folder + "/NotSynced/z_ProfileStateData.json")));
    EXPECT_EQ(backend.Requests("POST /auth/public/register"), 1);

    const std::string second = PlayUntilMainMenu({"--backend", backend.url()});
    EXPECT_NE(second.find("Pelorin Connect True"), std::string::npos) << second;
    EXPECT_EQ(PlayerFolder(second), folder);
    EXPECT_EQ(backend.Requests("POST /auth/public/register"), 1) << "the second run only signs in";
    EXPECT_EQ(backend.Requests("GET /auth/api/request-access-token"), 2);

    const std::string accounts = ReadText(Under("data/Game/z_AuthStateData.json"));
    EXPECT_NE(accounts.find("\"deviceToken\":\"sealed:"), std::string::npos) << accounts;
    EXPECT_FALSE(std::regex_search(accounts, std::regex("[0-9a-f]{64}")))
        << "no token in clear: " << accounts;
    const std::string serverLog = backend.Output();
    EXPECT_FALSE(std::regex_search(serverLog, std::regex("[0-9a-f]{64}"))) << "no token in its log";
    EXPECT_TRUE(backend.Stop());
}

TEST_F(OnlineServicesProcessTest, WithoutABackendNoRequestIsSentAndTheFixedFolderIsKept) {
    BackendProcess backend(Under("backend"));
    ASSERT_FALSE(backend.url().empty());
    const std::string log = PlayUntilMainMenu({});
    EXPECT_NE(log.find("Online services: no backend named, playing offline"), std::string::npos) << log;
    EXPECT_EQ(log.find("Pelorin"), std::string::npos) << "the client does not start";
    EXPECT_TRUE(std::filesystem::exists(Under("data/Game/Xxdafw6840/Synced/SettingsGame.json")));
    EXPECT_FALSE(std::filesystem::exists(Under("data/HttpLogs")));
    EXPECT_TRUE(backend.Stop());
    EXPECT_EQ(backend.Output().find(" /"), std::string::npos) << "no request reached it:\n"
                                                              << backend.Output();
}

TEST_F(OnlineServicesProcessTest, TheDataFoldersBackendFileIsReadAndTheFixedFolderMovesToTheAccountOnce) {
    BackendProcess backend(Under("backend"));
    ASSERT_FALSE(backend.url().empty());
    PlayUntilMainMenu({});
    ASSERT_TRUE(std::filesystem::exists(Under("data/Game/Xxdafw6840/Synced/SettingsGame.json")));

    std::ofstream(Under("data/backend.url")) << "  " << backend.url() << "  \nignored line\n";
    const std::string log = PlayUntilMainMenu({});
    EXPECT_NE(log.find("Pelorin Connect True"), std::string::npos) << log;
    const std::string folder = PlayerFolder(log);
    EXPECT_NE(log.find("Moving the player folder Xxdafw6840 to " + folder), std::string::npos) << log;
    EXPECT_FALSE(std::filesystem::exists(Under("data/Game/Xxdafw6840")));
    EXPECT_TRUE(std::filesystem::exists(Under("data/Game/" + folder + "/Synced/SettingsGame.json")));
    EXPECT_TRUE(backend.Stop());
}

class RefusedBackendTest : public OnlineServicesProcessTest,
                           public testing::WithParamInterface<const char*> {};

TEST_P(RefusedBackendTest, ExitsWithTwoBeforeAnyRequest) {
    EXPECT_EQ(app_test::RunToEnd(Game({"--backend", GetParam(), "--frames", "1"})), 2) << LastOutput();
    EXPECT_NE(LastOutput().find("is refused"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Addresses, RefusedBackendTest,
                         testing::Values("http://backend.example.com", "ftp://127.0.0.1:8080",
                                         "not an address", "http://user:secret@127.0.0.1:8080"));

}  // namespace
