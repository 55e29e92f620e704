/*
 * Checks when the autosave component saves: after a counted interval during play on the raft, and
 * at once when the player's level changes. The fixture builds the managers and the component by
 * hand, enters the InGame state and counts saves through the GameWorldSaved event. The tests then
 * set the component's timer and switches directly, step frames of a quarter second or raise the
 * static events, and compare the count of saves. Both events reach the component only while it is
 * active.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/saveload/AutosaveGame.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "tests/support/TestApp.hpp"

namespace saveload_test {
namespace {

using Torvane::AutosaveGame;
using Torvane::GameState;

class AutosaveGameTest : public testing_support::AppTest {
protected:
    AutosaveGameTest() {
        Player::SetInstance(&engine::SceneObject::Create("Player").AddComponent<Player>());
        save_.SavingData.timePlayed = 1.0f;
        manager_.ChangeState(GameState::InGame);
        // A fixed frame of 0.25 s makes the timer sums below predictable.
        app().SetFrameDeltaTime(0.25f);
        // Saves are counted by the manager's event, so the tests see that a save took place and
        // not merely that the timer was reset.
        SaveLoadManager::GameWorldSaved().Subscribe([this] { ++saves_; });
    }

    // Members are created in the order they are declared, so the save manager and game manager
    // exist before the autosave component is added.
    SaveLoadManager& save_ = engine::SceneObject::Create("Save").AddComponent<SaveLoadManager>();
    Torvane::GameManager& manager_ =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    AutosaveGame& autosave_ = engine::SceneObject::Create("Autosave").AddComponent<AutosaveGame>();
    int saves_ = 0;
};

TEST_F(AutosaveGameTest, StartsFromThePlayersSettings) {
    // Nothing in the fixture sets these values: a five-minute interval with both switches on is
    // what the component takes over from the settings.
    EXPECT_EQ(autosave_._timerAutoSave, 300.0f);
    EXPECT_TRUE(autosave_._autoSaveEnable);
    EXPECT_TRUE(autosave_._autosaveOnLevelUp);
}

TEST_F(AutosaveGameTest, SavesWhenTheIntervalIsReachedAndDropsTheRemainder) {
    // The first step gives 299.65 + 0.25 = 299.9, just short of 300. The second gives 300.15 and
    // saves, and the timer returns to 0 rather than keeping the extra 0.15.
    autosave_._timer = 299.65f;
    app().Step();
    EXPECT_EQ(saves_, 0) << "299.9 s is not yet the interval";
    app().Step();
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(autosave_._timer, 0.0f);
}

TEST_F(AutosaveGameTest, TheCountStandsStillOutsidePlayOnTheRaft) {
    struct Case {
        const char* where;
        bool island;
        GameState state;
        bool enabled;
    };
    const Case cases[] = {{"paused", false, GameState::Pause, true},
                          {"main menu", false, GameState::MainMenu, true},
                          {"on an island", true, GameState::InGame, true},
                          {"switched off", false, GameState::InGame, false}};
    for (const Case& c : cases) {
        // From 299.9 a single counted frame would pass 300, so a condition that failed to stop the
        // count would show up as a save or a changed timer within the four steps.
        autosave_._timer = 299.9f;
        // The timer, switch, island flag and state are set anew for each row, so a row differs
        // from normal play by its own condition alone.
        autosave_._autoSaveEnable = c.enabled;
        manager_.IsIsland = c.island;
        manager_.ChangeState(c.state);
        app().Step(4);
        EXPECT_EQ(saves_, 0) << c.where;
        EXPECT_EQ(autosave_._timer, 299.9f) << c.where;
    }
}

TEST_F(AutosaveGameTest, TheSettingsSwitchRestartsTheCountOnlyWhenTurnedOn) {
    autosave_._timer = 100.0f;
    // The event carries the switch and the interval in seconds. Turning autosave off still takes
    // over the new interval but leaves the count at 100.
    SettingsWindow::AutoSaveChanged().Raise(false, 120.0f);
    EXPECT_FALSE(autosave_._autoSaveEnable);
    EXPECT_EQ(autosave_._timerAutoSave, 120.0f);
    EXPECT_EQ(autosave_._timer, 100.0f);
    // Turning it on starts a full new interval, so time counted under the old setting cannot cause
    // an early save.
    SettingsWindow::AutoSaveChanged().Raise(true, 60.0f);
    EXPECT_TRUE(autosave_._autoSaveEnable);
    EXPECT_EQ(autosave_._timer, 0.0f);

    autosave_.gameObject().SetActive(false);
    SettingsWindow::AutoSaveChanged().Raise(false, 10.0f);
    EXPECT_TRUE(autosave_._autoSaveEnable) << "an inactive component is not subscribed";
}

TEST_F(AutosaveGameTest, ALevelChangeSavesAtOnceUnlessSwitchedOff) {
    // The timed autosave is off here, yet the level change still saves: that path depends on
    // _autosaveOnLevelUp alone.
    autosave_._autoSaveEnable = false;
    CharacterStats::PlayerLevelChanged().Raise(4);
    EXPECT_EQ(saves_, 1) << "the statistics' level event reaches the component";
    autosave_._autosaveOnLevelUp = false;
    CharacterStats::PlayerLevelChanged().Raise(5);
    EXPECT_EQ(saves_, 1);
    // The level switch is turned on again first, so that the inactive object is the one reason
    // left for no save.
    autosave_._autosaveOnLevelUp = true;
    autosave_.gameObject().SetActive(false);
    CharacterStats::PlayerLevelChanged().Raise(6);
    EXPECT_EQ(saves_, 1) << "an inactive component is not subscribed";
}

}  // namespace
}  // namespace saveload_test
