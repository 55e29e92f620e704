/*
 * Checks the console social manager behind the shared services facade, with a scripted runtime in
 * place of a real console. Start sets whether the runtime comes up, puts the manager and the
 * facade on one object and steps the app until Init has finished. The tests then read the results
 * from the log, the runtime's list of invites and the answers given to callbacks. The match result
 * is checked alone, without an app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/social/ScriptedSocialPlatforms.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/social/ConsoleSocialManager.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using namespace Kestrix::Utils;

// The console manager on the facade, over the console's least runtime or, with `starts`, over a
// scripted one that adds a user.
class ConsoleServicesTest : public testing_support::AppTest {
protected:
    void SetUp() override { app().MakeCurrent(); }
    // The runtime's switches are set before Init, whose sign-in depends on them. Init runs over
    // several frames, so the app is stepped, at most ten times. EXPECT is used because ASSERT
    // cannot appear in a function that returns a value.
    ConsoleSocialManager& Start(bool runtimeStarts) {
        Runtime().starts = runtimeStarts;
        Runtime().multiplayerPrivileges = runtimeStarts;
        engine::SceneObject& object = engine::SceneObject::Create("GameServices");
        ConsoleSocialManager& console = object.AddComponent<ConsoleSocialManager>();
        GameServicesManager& services = object.AddComponent<GameServicesManager>();
        const engine::Task<> init = services.Init();
        for (int frame = 0; frame < 10 && !init.IsCompleted(); ++frame) app().Step();
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return console;
    }
    static engine::social::ScriptedConsoleRuntime& Runtime() {
        // The cast is unchecked: the platform's console must be the scripted runtime.
        return static_cast<engine::social::ScriptedConsoleRuntime&>(*engine::social::Platforms().console);
    }
    // Compares the whole message, so a line with extra text does not count.
    bool Logged(const std::string& line) const {
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.message == line) return true;
        return false;
    }
};

// A failed sign-in does not fail Init, which Start still expects to complete. Later calls do
// nothing instead of throwing: the invite is dropped and the leaderboard callback is never called.
// Communication privileges are still reported as granted.
TEST_F(ConsoleServicesTest, OnTheLeastRuntimeTheSignInEndsInTheErrorCallbackAndInvitesGoNowhere) {
    ConsoleSocialManager& console = Start(false);
    EXPECT_TRUE(Logged("Console services: not signed in"));
    EXPECT_FALSE(console.IsInitialized());
    EXPECT_FALSE(GameServicesManager::Instance()->IsAuthenticated());
    EXPECT_EQ(console.MultiplayerManager(), nullptr);
    console.SendInvite("ID01", "eu");
    EXPECT_TRUE(Runtime().invites.empty());
    EXPECT_TRUE(console.HasCommunicationPrivileges());
    int answers = 0;
    console.ShowLeaderboardsUI(LeaderboardType::PvPKills,
                               [&](const std::vector<LeaderboardResult>&) { ++answers; });
    EXPECT_EQ(answers, 0) << "no user manager";
    // The achievement is looked up by type, and one that is not found leaves a log line.
    console.UnlockAchievement(AchievementType::FISHER);
    EXPECT_TRUE(Logged("Not found achievement with type: FISHER"));
}

TEST_F(ConsoleServicesTest, ASignedInUserSendsInvitesAndGetsOneLeaderboardAnswer) {
    ConsoleSocialManager& console = Start(true);
    EXPECT_TRUE(console.IsInitialized());
    EXPECT_TRUE(console.IsAuthenticated());
    ASSERT_NE(console.MultiplayerManager(), nullptr);
    console.SendInvite("ID01", "eu");
    // The invite reaches the runtime as the two arguments joined by a colon, in the order given.
    EXPECT_EQ(Runtime().invites, std::vector<std::string>{"ID01:eu"});
    int answers = 0;
    // Starts at a value no answer should give, so the 0 checked below proves that the callback ran
    // with an empty list.
    size_t rows = 99;
    const auto count = [&](const std::vector<LeaderboardResult>& results) {
        ++answers;
        rows = results.size();
    };
    console.ShowLeaderboardsUI(LeaderboardType::PvPKills, count);
    // Not answered, although it asks for another board: the first request is still marked as
    // running.
    console.ShowLeaderboardsUI(LeaderboardType::PvPDMWins, count);
    EXPECT_EQ(answers, 1) << "the request stays marked";
    EXPECT_EQ(rows, 0u);
    // Suspending drops the sign-in and the multiplayer manager, so a pointer fetched earlier must
    // not be kept across it.
    console.OnSuspend();
    EXPECT_FALSE(console.IsAuthenticated());
    EXPECT_EQ(console.MultiplayerManager(), nullptr);
}

// The mode is written by its enum name, and IsWin comes from the argument, not from the kills:
// both results carry 4 kills, but only the first is a win.
TEST(ConsoleMatchResult, AWonDeathmatchCarriesItsKillsModeAndWin) {
    MatchPlayerInfo info;
    info.Kills = 4;
    EXPECT_EQ(ConsoleSocialManager::MatchResultOf(info, PvPModeType::DM, true).ToEventJson(),
              R"({"CountKills":4,"Mode":"DM","IsWin":true})");
    EXPECT_EQ(ConsoleSocialManager::MatchResultOf(info, PvPModeType::CTF, false).ToEventJson(),
              R"({"CountKills":4,"Mode":"CTF","IsWin":false})");
}

}  // namespace
