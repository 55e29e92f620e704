/*
 * Drives the cheat mode from unlocking it to the buttons of its panel. The fixture wires an
 * activator, a code panel and a godmode row together and stores the salted digest of a known code,
 * so clicks followed by a typed code go the whole way to the active flag. The panel tests call the
 * button and slider handlers directly, without unlocking first, and read the effect from the
 * player's stats and position or from the shark's timer.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/serial/Sha256.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/InputField.hpp"
#include "game/guided/cheats/CheatPanel.hpp"
#include "game/guided/cheats/Teleport.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/world/Shark.hpp"
#include "tests/game/guided/GuidedPlayWorld.hpp"

namespace guided_test {
namespace {

constexpr const char* kSalt = "test-salt:";
// Kept in lower case: the digest is made from exactly this text, and an entry in other letter case
// has to match it too.
constexpr const char* kCode = "harbour lights";

class CheatModeTest : public GuidedPlayWorld {
protected:
    // The members declared below are initialised before this body runs, so the window, row and
    // activator exist when they are wired together.
    CheatModeTest() {
        cheats.codeSalt = kSalt;
        cheats.codeSha256 = engine::Sha256Hex(std::string(kSalt) + kCode);
        codePanel.inputText = engine::Ref<engine::ui::InputField>(
            codePanel.gameObject().AddComponent<engine::ui::InputField>());
        activator.codePanel = engine::Ref<UnlockGodmodeWindow>(codePanel);
        activator.godmodeSetting = godmodeRow;
        godmodeRow.SetActive(false);
    }
    void Click(int times = 1) {
        engine::ui::PointerEventData data;
        for (int i = 0; i < times; ++i) activator.OnPointerClick(data);
    }
    void Type(const std::string& code) {
        codePanel.inputText->SetText(code);
        codePanel.Button_Ok();
    }
    // Builds the panel on first use and returns the same one afterwards, so lastIndexTeleport
    // carries over between the calls of a test. The object is made inactive before the component
    // is added, and the handlers are called on it in that state.
    CheatPanel& Panel() {
        if (!panel) {
            engine::SceneObject& object = engine::SceneObject::Create("CheatPanel");
            object.SetActive(false);
            panel = &object.AddComponent<CheatPanel>();
        }
        return *panel;
    }

    UnlockGodmodeWindow& codePanel = Window<UnlockGodmodeWindow>("UnlockGodmodeWindow");
    engine::SceneObject& godmodeRow = engine::SceneObject::Create("GodmodeRow");
    z_CheatModeActivator& activator =
        engine::SceneObject::Create("Activator").AddComponent<z_CheatModeActivator>();
    CheatPanel* panel = nullptr;
};

TEST_F(CheatModeTest, TheEleventhClickOpensTheCodePanelAndReopenedSettingsCountAnew) {
    Click(10);
    EXPECT_FALSE(codePanel.isOpen());
    Click();
    EXPECT_TRUE(codePanel.isOpen());
    codePanel.CloseWindow();
    Click();
    EXPECT_TRUE(codePanel.isOpen()) << "every further click opens it again";
    codePanel.CloseWindow();

    // Without a restart these ten clicks would continue a count already past eleven, and the first
    // of them would open the panel.
    activator.OnSettingsOpened();
    Click(10);
    EXPECT_FALSE(codePanel.isOpen());
}

TEST_F(CheatModeTest, OnlyTheRightCodeInAnyLetterCaseSwitchesCheatModeOn) {
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"HARBOUR Lights", true}, {"harbour lights ", false}, {"harbour light", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\"");
        // The accepted row comes first, so the flag and the godmode row are cleared for each case;
        // otherwise a refused code would still find them on.
        cheats.active.SetValue(false);
        godmodeRow.SetActive(false);
        Click(11);
        ASSERT_TRUE(codePanel.isOpen());
        Type(c.typed);
        EXPECT_FALSE(codePanel.isOpen());
        EXPECT_EQ(codePanel.inputText->text(), "") << "the entry is emptied";
        EXPECT_EQ(Torvane::UI::Utils::z_CheatMode::IsActive(), c.accepted);
        EXPECT_EQ(godmodeRow.activeSelf(), c.accepted);
        // Restarts the click count, so the next row again needs its full eleven clicks.
        activator.OnSettingsOpened();
        app().Step();
    }
    EXPECT_EQ(Problems(), "") << "a wrong code says nothing";
}

TEST_F(CheatModeTest, WithoutADigestNoCodeIsAccepted) {
    cheats.codeSha256.clear();
    // Even the code whose digest the fixture stored is refused once that digest is gone.
    EXPECT_FALSE(cheats.IsCorrectCode(kCode));
    EXPECT_FALSE(cheats.IsCorrectCode(""));
}

TEST_F(CheatModeTest, TheLevelSliderStopsAtTheTopLevelAndEmptiesTheExperience) {
    player->Stats->currentExp = 40.0f;
    Panel().OnChangePlayer_Level(30.0f);
    EXPECT_EQ(player->Stats->lvl, CharacterStats::MAX_LEVEL);
    EXPECT_FLOAT_EQ(player->Stats->currentExp, 0.0f);
    EXPECT_TRUE(player->Stats->barIsFull);
    // The fraction is cut off, not rounded: 7.9 gives level 7, where rounding would give 8.
    Panel().OnChangePlayer_Level(7.9f);
    EXPECT_EQ(player->Stats->lvl, 7);
}

TEST_F(CheatModeTest, AddedExperienceEndsTenShortOfTheNextLevelUnlessAllLevelsAreOpen) {
    for (const bool unlockAll : {false, true}) {
        SCOPED_TRACE(unlockAll ? "all levels open" : "levels to earn");
        save.GameConfig.UnlockAllLevels = unlockAll;
        // Both values are set in each pass because the first pass leaves currentExp at 90. With
        // 100 needed, the button stops at 100 - 10 = 90; with all levels open the 30 stays as it
        // is.
        player->Stats->expToLvl = 100.0f;
        player->Stats->currentExp = 30.0f;
        Panel().Button_OnAddExp();
        EXPECT_FLOAT_EQ(player->Stats->currentExp, unlockAll ? 30.0f : 90.0f);
    }
}

TEST_F(CheatModeTest, TheGodmodeButtonFlipsTheDamageBlock) {
    ASSERT_FALSE(player->Stats->disableDamage);
    Panel().Button_GodmodeToggle();
    EXPECT_TRUE(player->Stats->disableDamage);
    Panel().Button_GodmodeToggle();
    EXPECT_FALSE(player->Stats->disableDamage);
}

TEST_F(CheatModeTest, TeleportsVisitThePointsInOrderAndWrap) {
    const engine::Vector3 points[] = {{10.0f, 1.0f, 0.0f}, {20.0f, 1.0f, 0.0f}, {30.0f, 1.0f, 0.0f}};
    std::vector<engine::SceneObject*> objects;
    for (const engine::Vector3& point : points) {
        engine::SceneObject& object = engine::SceneObject::Create("Teleport");
        object.transform().SetPosition(point);
        object.AddComponent<Torvane::Teleport>();
        objects.push_back(&object);
    }
    const auto position = [this] { return player->fpsController->transform().position(); };
    // The fourth jump is the wrap, from the last point back to the first. The points are expected
    // in the order in which they were created.
    for (const int expected : {0, 1, 2, 0}) {
        Panel().OnTeleportAtPoint();
        EXPECT_EQ(position(), points[expected]);
    }
    engine::DestroyImmediate(*objects[1]);
    engine::DestroyImmediate(*objects[2]);
    // With one point left, 2 is outside the range and has to be brought back to 0 before a point
    // is picked.
    Panel().lastIndexTeleport = 2;
    Panel().OnTeleportAtPoint();
    EXPECT_EQ(position(), points[0]) << "the index is kept inside the points left";
    EXPECT_EQ(Panel().lastIndexTeleport, 0);
}

TEST_F(CheatModeTest, TheAttackButtonCallsOnlyASharkThatMayAttack) {
    Shark& shark = engine::SceneObject::Create("Shark").AddComponent<Shark>();
    const struct {
        ::SharkBehavior behavior;
        bool attacks;
    } cases[] = {{::SharkBehavior::Harmless, false},
                 {::SharkBehavior::None, false},
                 {::SharkBehavior::Aggressive, true},
                 {::SharkBehavior::RarelyAttacks, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.behavior));
        save.GameConfig.SharkBehavior = c.behavior;
        // Set again for each row: an attack drops the timer to 0, and without the 50 the
        // RarelyAttacks row would pass on the 0 left by the Aggressive one.
        shark.timerAttackDovo = 50.0f;
        Panel().Button_SharkAttack();
        EXPECT_FLOAT_EQ(shark.timerAttackDovo, c.attacks ? 0.0f : 50.0f);
    }
}

}  // namespace
}  // namespace guided_test
