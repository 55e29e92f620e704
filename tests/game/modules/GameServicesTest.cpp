/*
 * Checks how GameServicesManager picks the social manager it signs in with, and how the managers
 * turn platform answers into callbacks, achievements and scores. The first fixture puts a
 * GameServicesManager on a scene object and steps the app while its sign-in runs; the second calls
 * Auth on a MobileSocialManager directly. Platform answers and the record of what was sent live in
 * the shared engine::social::Platforms() objects, which the mobile tests script before signing in
 * and inspect afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/services/analytics/AnalyticsService.hpp"
#include "engine/social/ScriptedSocialPlatforms.hpp"
#include "engine/storage/Files.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/social/AltMobileSocialManager.hpp"
#include "game/modules/social/MobileSocialManager.hpp"
#include "game/modules/social/SimpleSocialManagers.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using namespace Kestrix::Utils;

// A manager that counts its sign-ins and reports as the test says, or never.
class ScriptedManager final : public SocialManagerBase {
public:
    // When false, Auth calls neither callback, which leaves whoever waits for the sign-in waiting.
    bool reports = true;
    // Picks the callback Auth reports through and is also what IsAuthenticated returns, even
    // before Auth has run.
    bool signsIn = true;
    int auths = 0;
    std::vector<AchievementType> unlocked;

    bool IsInitialized() const override { return true; }
    void Auth(const std::vector<LeaderboardData>&, const std::vector<AchievementData>&,
              AchievementCallback success, AchievementCallback error) override {
        ++auths;
        if (reports) Report(signsIn ? success : error);
    }
    bool IsAuthenticated() const override { return signsIn; }
    void UnlockAchievement(AchievementType type) override { unlocked.push_back(type); }
};

class GameServicesTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        app().MakeCurrent();
        engine::services::AnalyticsService::Get().Start({"test", data_.path(), ""});
        services_ = &engine::SceneObject::Create("GameServices").AddComponent<GameServicesManager>();
    }
    // Steps the app for at most five frames and returns false if the task failed or is still
    // pending by then, so a sign-in that hangs fails the test instead of blocking it.
    bool Init() {
        const engine::Task<> init = services_->Init();
        for (int frame = 0; frame < 5 && !init.IsCompleted(); ++frame) app().Step();
        return init.IsCompletedSuccessfully();
    }
    std::string AnalyticsLines() const {
        const auto text = engine::files::ReadAllText(data_.path() / engine::kLogFolderName /
                                                     engine::services::kAnalyticsFileName);
        return text.value_or("");
    }
    // The cast is not checked at run time: it holds only while the installed platform object is
    // the scripted one. Plugin() relies on the same.
    static engine::social::ScriptedSocialInterface& Social() {
        return static_cast<engine::social::ScriptedSocialInterface&>(
            *engine::social::Platforms().socialInterface);
    }
    static engine::social::ScriptedMobileGamesPlugin& Plugin() {
        return static_cast<engine::social::ScriptedMobileGamesPlugin&>(
            *engine::social::Platforms().mobilePlugin);
    }

    GameServicesManager* services_ = nullptr;
};

TEST_F(GameServicesTest, AManagerOnTheObjectWinsAndSignsInOnce) {
    // This identifier would otherwise select AltMobileSocialManager, as the next test shows; the
    // manager already on the object takes precedence and no second one is added.
    app().application().identifier = "com.driftwood.game.huawei";
    ScriptedManager& placed = services_->gameObject().AddComponent<ScriptedManager>();
    ASSERT_TRUE(Init());
    ASSERT_TRUE(Init()) << "a second start waits for the first sign-in only";
    EXPECT_EQ(services_->currentManager(), &placed);
    EXPECT_EQ(placed.auths, 1);
    EXPECT_EQ(services_->gameObject().GetComponent<AltMobileSocialManager>(), nullptr);
    services_->UnlockAchievement(AchievementType::FISHER);
    EXPECT_EQ(placed.unlocked, std::vector<AchievementType>{AchievementType::FISHER});
}

TEST_F(GameServicesTest, TheSecondVendorsIdentifierAddsItsManagerAndReportsNoGameServicesStatus) {
    app().application().identifier = "com.driftwood.game.huawei";
    ASSERT_TRUE(Init()) << "the vendor's manager reports success before its sign-in ends";
    EXPECT_NE(dynamic_cast<AltMobileSocialManager*>(services_->currentManager()), nullptr);
    EXPECT_FALSE(services_->IsAuthenticated());
    EXPECT_EQ(AnalyticsLines().find("has_gp_games"), std::string::npos);
    auto& kit = static_cast<engine::social::ScriptedAltMobileKit&>(*engine::social::Platforms().altMobileKit);
    // The silent attempt is answered first, with no account, and the interactive sign-in after it
    // with one. Success from Init therefore says nothing yet about IsAuthenticated.
    kit.Answer(kit.pendingSilentSignIn, std::nullopt);
    kit.Answer(kit.pendingSignIn, engine::social::AltMobileAccount{"player"});
    EXPECT_TRUE(services_->IsAuthenticated()) << "signed in once the interactive sign-in answered";
}

TEST_F(GameServicesTest, OtherwiseTheMobileManagerIsAddedAndItsOutcomeReported) {
    ASSERT_TRUE(Init());
    EXPECT_NE(dynamic_cast<MobileSocialManager*>(services_->currentManager()), nullptr);
    EXPECT_NE(AnalyticsLines().find(R"("has_gp_games":{"set":false})"), std::string::npos)
        << AnalyticsLines();
}

TEST_F(GameServicesTest, AManagerThatNeverReportsKeepsInitWaiting) {
    services_->gameObject().AddComponent<ScriptedManager>().reports = false;
    // The task is checked directly rather than through Init(), whose false would not tell a failed
    // sign-in from a pending one.
    const engine::Task<> init = services_->Init();
    app().Step(30);
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_TRUE(services_->isStartedAuth());
    EXPECT_FALSE(services_->isAuthCompleted());
}

// The mobile manager on its own, over the scripted plug-in and social interface.
class MobileManagerTest : public GameServicesTest {
protected:
    // Sets the scripted answers before calling Auth, because the callbacks fill outcome_ and the
    // tests read it straight afterwards without stepping the app. The manager lives on its own
    // scene object, so the GameServicesManager from SetUp takes no part.
    MobileSocialManager& SignIn(bool supported, bool authenticates,
                                std::vector<AchievementData> achievements = {},
                                std::vector<LeaderboardData> leaderboards = {}) {
        Plugin().supported = supported;
        Social().authenticationSucceeds = authenticates;
        auto& manager = engine::SceneObject::Create("Mobile").AddComponent<MobileSocialManager>();
        manager.Auth(
            leaderboards, achievements, [this] { outcome_ = "success"; }, [this] { outcome_ = "error"; });
        return manager;
    }
    std::string outcome_;
};

TEST_F(MobileManagerTest, AnUnsupportedDeviceEndsInTheErrorCallbackAndDropsUnlocks) {
    // Authentication is scripted to succeed, so the error comes from the missing support alone.
    // The manager still counts as initialized afterwards, while the unlock of a listed achievement
    // is not sent.
    MobileSocialManager& manager =
        SignIn(false, true, {{AchievementType::FISHER, "Fisher", "", "", "", "CgkFisher", "", ""}});
    EXPECT_EQ(outcome_, "error");
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_FALSE(manager.IsAuthenticated());
    manager.UnlockAchievement(AchievementType::FISHER);
    EXPECT_TRUE(Social().reported.empty());
}

TEST_F(MobileManagerTest, OnlyRecordsWithAnIdOfTheirsAreReported) {
    MobileSocialManager& manager =
        SignIn(true, true,
               {{AchievementType::FISHER, "Fisher", "", "", "", "CgkFisher", "", ""},
                {AchievementType::CHEF, "Chef", "", "", "", "", "", ""}});
    EXPECT_EQ(outcome_, "success");
    ASSERT_TRUE(manager.IsAuthenticated());
    // CHEF has a record that lacks the id FISHER's has, and MAKER has no record at all; both are
    // dropped without stopping the FISHER unlock between them, which is sent as 100.0 for
    // CgkFisher.
    manager.UnlockAchievement(AchievementType::CHEF);
    manager.UnlockAchievement(AchievementType::FISHER);
    manager.UnlockAchievement(AchievementType::MAKER);
    EXPECT_EQ(Social().reported, (std::vector<std::pair<std::string, double>>{{"CgkFisher", 100.0}}));
}

TEST_F(MobileManagerTest, AScoreWithoutItsBoardIsWarnedAndNotSent) {
    MobileSocialManager& manager =
        SignIn(true, true, {}, {{LeaderboardType::PvPKills, "Kills", 0, "CgkKills", "", ""}});
    // The score without a board comes first, so the 7 kills arriving show that a failed lookup
    // does not block later scores.
    manager.UpdateScore(LeaderboardType::PvPFreeModeWins, 3);
    manager.UpdateScore(LeaderboardType::PvPKills, 7);
    EXPECT_EQ(Plugin().scores, (std::vector<std::pair<std::string, int64_t>>{{"CgkKills", 7}}));
    bool warned = false;
    for (const engine::LogEntry& entry : log().captured())
        warned = warned || entry.message == "Not found leaderboard with type PvPFreeModeWins";
    EXPECT_TRUE(warned);
}

TEST_F(MobileManagerTest, TheDesktopStoreIsSignedInFromTheStartAndTheHandheldNever) {
    auto& desktop = engine::SceneObject::Create("Desktop").AddComponent<DesktopStoreSocialManager>();
    EXPECT_TRUE(desktop.IsAuthenticated());
    EXPECT_FALSE(desktop.IsInitialized());
    EXPECT_FALSE(DesktopStoreManager::Initialized());
    auto& handheld = engine::SceneObject::Create("Handheld").AddComponent<HandheldSocialManager>();
    // The error callback is null here, so this path must report through success alone; the outcome
    // is success although IsAuthenticated stays false.
    handheld.Auth(
        {}, {}, [this] { outcome_ = "success"; }, nullptr);
    EXPECT_EQ(outcome_, "success");
    EXPECT_TRUE(handheld.IsInitialized());
    EXPECT_FALSE(handheld.IsAuthenticated());
}

}  // namespace
