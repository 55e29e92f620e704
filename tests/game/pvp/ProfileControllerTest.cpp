// The PvP profile: a finished match's counts and experience, its file, and the values other
// players read from room properties.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/Room.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Torvane::z_SaveStore;

class ProfileControllerTest : public testing_support::AppTest {
protected:
    ProfileControllerTest() {
        // Stage values are total experience, so below 100 is level 1, 100 to 249 is level 2 and
        // 250 upwards is level 3.
        PvPProgressionStage first;
        first.XP = 100;
        PvPProgressionStage second;
        second.XP = 250;
        controller.Stages = {first, second};
        // Level 2 has no icon here on purpose of the lookup test: GetLevelIcon(2) has to fall back
        // to the entry of the lower level 1.
        controller.Icons = {{1, "icon_1"}, {3, "icon_3"}};
    }

    // Member initialisers run before the constructor body, so the component already exists when
    // the body fills its stages and icons.
    PvPProfileController& controller =
        engine::SceneObject::Create("PvPProfile").AddComponent<PvPProfileController>();
};

TEST_F(ProfileControllerTest, AWinAsMvpAddsItsCountsAndThirtyExperienceAndIsSaved) {
    // The same profile reference goes through both matches, so the second result adds to the
    // first.
    PvPProfile& profile = controller.GetProfile();
    MatchPlayerInfo record;
    record.Kills = 3;
    record.Deaths = 1;
    record.CapturedFlags = 2;
    record.DamageDone = 1.5f;
    controller.OnFinishPvPMatch(profile, PvPMode::CTF, true, record, true);
    EXPECT_EQ(profile.Kills, 3);
    EXPECT_EQ(profile.Deaths, 1);
    EXPECT_EQ(profile.Flags, 2);
    EXPECT_EQ(profile.CTFWins, 1);
    EXPECT_EQ(profile.DMWins, 0);
    EXPECT_EQ(profile.MVP, 1);
    // 20 for the win and 10 more for the MVP make 30.
    EXPECT_EQ(profile.ProgressionPathCurrentXP, 30);
    // A loss without MVP, with an empty record, still gives 5, which takes the total from 30 to
    // 35.
    controller.OnFinishPvPMatch(profile, PvPMode::DM, false, MatchPlayerInfo{}, false);
    EXPECT_EQ(profile.ProgressionPathCurrentXP, 35);
    EXPECT_EQ(profile.DMWins, 0) << "a loss counts no win";

    // The test makes no save call of its own, so finding 35 in the stored text shows that
    // finishing a match writes the profile.
    const std::string text = z_SaveStore::LoadJsonSync(PvPProfileController::PVP_PROFILE_KEY);
    EXPECT_NE(text.find("\"ProgressionPathCurrentXP\":35"), std::string::npos) << text;
}

TEST_F(ProfileControllerTest, TheHighestExperienceNeverFalls) {
    PvPProfile& profile = controller.GetProfile();
    controller.AddProgressionPathXP(profile, 120);
    // Negative experience lowers the current value, 120 - 50 = 70, while ProgressionPathLastXP
    // keeps the peak of 120. The level follows the current value, so the player drops from level 2
    // back to level 1.
    controller.AddProgressionPathXP(profile, -50);
    EXPECT_EQ(profile.ProgressionPathCurrentXP, 70);
    EXPECT_EQ(profile.ProgressionPathLastXP, 120);
    EXPECT_EQ(controller.GetProgressionPathCurrentLevel(profile), 1);
    // Level 1 runs from 0 to 100, so 70 is 0.7 of the way.
    EXPECT_FLOAT_EQ(controller.GetProgressionPathPercent(profile), 0.7f);
    EXPECT_EQ(controller.GetLevelIcon(2), "icon_1");
    EXPECT_EQ(controller.GetLevelIcon(3), "icon_3");
}

TEST_F(ProfileControllerTest, APlayerWithoutEveryPropertyShowsLevelZeroAndNoMedals) {
    engine::RoomPlayer stranger;
    EXPECT_EQ(PvPProfileController::GetLevelAndXP(stranger), std::make_pair(0, 0));
    engine::RoomPlayer known;
    // MVP is left out of the keys. Level and XP can be read without it, but the medals need the
    // whole set.
    for (const char* key : {"Level", "XP", "Kills", "DMWins", "TDMWins", "CTFWins", "FreeModeWins"})
        known.customProperties[key] = engine::NetValue(int32_t{2});
    EXPECT_EQ(PvPProfileController::GetLevelAndXP(known), std::make_pair(2, 2));
    // One missing key gives default medals altogether, not the five known counts of 2 with a zero
    // MVP.
    EXPECT_EQ(PvPProfileController::GetMedals(known), PvPMedals{}) << "MVP is missing";
    known.customProperties["MVP"] = engine::NetValue(int32_t{4});
    EXPECT_EQ(PvPProfileController::GetMedals(known).MVP, 4);
}

TEST_F(ProfileControllerTest, AnUnreadableProfileStartsEmpty) {
    // The text is not valid JSON. It is stored before this test first asks for the profile, and
    // the read has to end in default values rather than in a failure.
    z_SaveStore::Save(std::string_view("{broken"), PvPProfileController::PVP_PROFILE_KEY);
    EXPECT_EQ(controller.GetProfile().ProgressionPathCurrentXP, 0);
    EXPECT_EQ(controller.GetProfile().Kills, 0);
}

}  // namespace
