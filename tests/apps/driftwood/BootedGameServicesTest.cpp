/*
 * Boots the game with two different social managers on the game services object. With the
 * unsupported one the boot still reaches the menu, the achievement button stays hidden and the
 * fish counter survives a restart; with a recording one put in its place before the first frame,
 * the button shows and the fifth catch unlocks one achievement. Fish are caught by calling the rod
 * directly, so a game must be in play first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BootedGameTest.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/modules/GameServicesManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/modules/social/SimpleSocialManagers.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/ui/menu/MainMenuWindow.hpp"
#include "game/weapons/fishing/FishingRod.hpp"

namespace {

using namespace Kestrix::Utils;

// Signed in, and keeps what it is asked to unlock.
class UnlockRecorder final : public SocialManagerBase {
public:
    std::vector<AchievementType> unlocked;

    bool IsInitialized() const override { return true; }
    void Auth(const std::vector<LeaderboardData>&, const std::vector<AchievementData>&,
              AchievementCallback success, AchievementCallback) override {
        // Just the success callback is passed on; the failure one is left unnamed and unused.
        Report(success);
    }
    bool IsAuthenticated() const override { return true; }
    void UnlockAchievement(AchievementType type) override { unlocked.push_back(type); }
};

class BootedGameServicesTest : public booted_test::BootedGameTest {
protected:
    // Matches the start of a message, so text after the given prefix does not matter. It hides the
    // base fixture's Logged(bool), which Errors() still uses.
    bool Logged(const std::string& line) const {
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.message.starts_with(line)) return true;
        return false;
    }
    static void CatchFish(int count) {
        FishingRod& rod = *Player::Instance()->fishingRod;
        for (int fish = 0; fish < count; ++fish) rod.CatchFish();
    }
};

TEST_F(BootedGameServicesTest, WithoutGameServicesTheBootGoesOnTheButtonHidesAndCountersLastAcrossRestarts) {
    EXPECT_TRUE(Logged("Step debug time | Services"));
    ASSERT_NE(GameServicesManager::Instance(), nullptr);
    EXPECT_NE(dynamic_cast<UnsupportedSocialManager*>(GameServicesManager::Instance()->currentManager()),
              nullptr);
    EXPECT_EQ(GameServicesManager::Instance()->achievementSet.Get().size(), 36u);
    EXPECT_EQ(GameServicesManager::Instance()->leaderboardSet.Get().size(), 5u);
    ASSERT_TRUE(Ui().MainMenuWindow->showAchievementButton);
    EXPECT_FALSE(Ui().MainMenuWindow->showAchievementButton->activeSelf());

    PlayNewGame();
    ASSERT_FALSE(HasFatalFailure());
    CatchFish(5);
    // Saved before Restart destroys the app, so the 5 read below comes from the data folder. No
    // world is continued by then; the counter is read at the main menu.
    Torvane::z_SaveStore::SaveDataAll();
    Restart();
    EXPECT_EQ(StatsManager::GetValue(StatisticsId::FishCatch), 5);
}

TEST_F(BootedGameServicesTest, APlacedManagerGetsTheFifthFishsAchievement) {
    // A second game on the same folder, with the recorder on the facade before the boot signs in.
    app_.reset();
    app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
    app_->log().SetStderr(false);
    app_->log().StartCapture();
    app_->MakeCurrent();
    content::RegisterAll(app());
    // Boot() is not used here because it steps frames until the menu opens, and the managers must
    // be swapped between loading the scene and the first step.
    app().scenes().LoadScene(content::kBootScene);
    engine::SceneObject& facade = GameServicesManager::Instance()->gameObject();
    // Removed at once, so the recorder is not added beside the old manager.
    engine::DestroyImmediate(*facade.GetComponent<UnsupportedSocialManager>());
    UnlockRecorder& recorder = facade.AddComponent<UnlockRecorder>();
    ASSERT_TRUE(StepUntil([] { return BaseUIManager::Instance() && IsOpen(Ui().MainMenuWindow); }));
    EXPECT_TRUE(Ui().MainMenuWindow->showAchievementButton->activeSelf()) << "signed in";

    PlayNewGame();
    ASSERT_FALSE(HasFatalFailure());
    // Stops one short of the threshold: four catches must unlock nothing, and the fifth brings the
    // unlock.
    CatchFish(4);
    EXPECT_TRUE(recorder.unlocked.empty());
    CatchFish(1);
    // Comparing the whole list also fails on a repeated unlock or an additional achievement.
    EXPECT_EQ(recorder.unlocked, std::vector<AchievementType>{AchievementType::FISHER});
}

}  // namespace
