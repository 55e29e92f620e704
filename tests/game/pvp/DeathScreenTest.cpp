// The death screen: the spectating cursor, the killer camera backing away and the whole screen
// from opening to the respawn.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "content/pvp/PvPContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/player/Player.hpp"
#include "game/pvp/death/PvPCameraKillerDemonstration.hpp"
#include "game/pvp/death/PvPRespawnWindow.hpp"
#include "game/pvp/death/PvPSpectatingCursor.hpp"
#include "game/pvp/overlays/PvPCrosshair.hpp"
#include "game/pvp/overlays/PvPDamageIndicator.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace {

// Checks the death screen from a bare function up to a running game. The cursor rule is tested as
// a plain call over a list of who is alive. The other tests run in a UI test world whose fixture
// spawns the local player, registers the PvP content, adds its windows to the canvas and steps
// once. From there they advance game time and read positions, window states and the player's
// health, so each check depends on the steps before it.
TEST(SpectatingCursorTest, TheEntryTakenIsTheOneAtTheCursorBeforeItMoves) {
    struct Case {
        const char* name;
        std::vector<bool> alive;
        int32_t cursor;
        int32_t step;
        int32_t shown;
        int32_t cursorAfter;
    };
    for (const Case& c :
         {Case{"next from the last entry wraps", {true, true, true}, 2, 1, 2, 0},
          Case{"previous at 0 shows 0", {true, true, true}, 0, -1, 0, 2},
          Case{"a first next shows entry 0", {true, true}, 0, 1, 0, 1},
          Case{"previous right after shows entry 1", {true, true}, 1, -1, 1, 0},
          Case{"a dead entry is passed over", {false, true, true}, 0, 1, 1, 2},
          Case{"a cursor past the list is clamped", {true, true}, 5, 1, 1, 0},
          Case{"every entry dead", {false, false}, 0, 1, -1, 0}, Case{"an empty list", {}, 3, 1, -1, 3}}) {
        // PickSpectated moves the cursor it is given, so each case works on its own copy. With
        // three living entries, cursor 2 and step 1 return entry 2 and leave the cursor at 0. With
        // entry 0 dead, cursor 0 goes on to 1, returns it and rests at 2.
        int32_t cursor = c.cursor;
        const int32_t shown =
            PickSpectated(c.alive.size(), cursor, c.step, [&c](size_t index) { return c.alive[index]; });
        // A result of -1 means nobody can be shown. The cursor then ends where it began: 0 for two
        // dead entries, and 3 for the empty list, where there is nothing to clamp to.
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(cursor, c.cursorAfter) << c.name;
    }
}

class DeathScreenTest : public ui_test::UiTestWorld {
protected:
    DeathScreenTest()
        : ui_(engine::SceneObject::Create("UI").AddComponent<BaseUIManager>()), player_(SpawnLocalPlayer()) {
        content::RegisterPvPCombat(app());
        content::AddPvPCombatWindows(ui_, canvas());
        app().Step();
    }

    BaseUIManager& ui_;
    Player& player_;
};

TEST_F(DeathScreenTest, WithoutAKillerTheCameraBacksAwayAlongItsOwnForwardAxis) {
    PvPCameraKillerDemonstration& camera = *app()
                                                .templates()
                                                .Instantiate(content::kPvPKillerCameraTemplate)
                                                ->GetComponent<PvPCameraKillerDemonstration>();
    camera.Init(nullptr);
    StepSeconds(0.5f);
    const engine::Vector3 away = camera.Camera->transform().localPosition();
    EXPECT_NEAR(glm::dot(away, camera.transform().forward()), -1.0f, 0.1f) << "two units a second";
    StepSeconds(2.0f);
    // By now 2.5 s have passed, enough for 5 units at two a second, so the camera has had time to
    // reach its distance and must hold there.
    EXPECT_NEAR(glm::length(camera.Camera->transform().localPosition()), camera.Distance, 0.1f)
        << "it stops at its distance";
}

TEST_F(DeathScreenTest, TheScreenHidesTheHudShowsNoKillerLineAndRespawnsFourSecondsLater) {
    // Both overlays are opened first, so that finding them closed later shows the death screen
    // closed them, and finding them open at the end shows it brought them back.
    ui_.PvPCrosshair->OpenWindow();
    ui_.PvPDamageIndicator->OpenWindow();
    PvPRespawnWindow& window = *ui_.PvPRespawnWindow;
    window.OpenWindow();
    app().Step();
    EXPECT_FALSE(window.KillerContainer->activeSelf()) << "no recorded killer";
    EXPECT_FALSE(window.KillerText->supportRichText()) << "the killer's name shows as written";
    EXPECT_FALSE(ui_.PvPCrosshair->isOpen());
    EXPECT_FALSE(ui_.PvPDamageIndicator->isOpen());
    EXPECT_FALSE(player_.fpsController->gameObject().activeSelf());
    StepSeconds(3.5f);
    EXPECT_TRUE(window.isOpen()) << "no countdown, the screen holds";
    EXPECT_EQ(window.TimerText->text(), "");
    // Health is emptied while the screen is still up, so the 1.0 read below has to come from the
    // respawn. The next second takes the total to 4.5 s, past the four-second mark.
    player_.Stats->currentHealth = 0.0f;
    StepSeconds(1.0f);
    EXPECT_FALSE(window.isOpen());
    EXPECT_FLOAT_EQ(player_.Stats->currentHealth, 1.0f) << "respawned";
    EXPECT_TRUE(ui_.PvPCrosshair->isOpen());
    EXPECT_TRUE(ui_.PvPDamageIndicator->isOpen());
}

}  // namespace
