/*
 * Covers three small pieces of popup behaviour: a component that holds a game state while it is
 * enabled, an offer window whose close button appears late, and a trigger that opens a window at a
 * player level. State changes are checked right after enabling or disabling, with no frame in
 * between. The window tests step time to just before and just after a delay, so the checks bracket
 * the moment something should happen.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/popups/WindowPopupForOffer.hpp"
#include "game/ui/popups/ui_ShowWindowWhenPlayerLevelReached.hpp"
#include "game/ui/popups/z_ChangeGameStateWhileEnabled.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;

class StateWhileEnabledTest : public UiTestWorld {
protected:
    // A switcher on an inactive object, so its enabling is the test's.
    z_ChangeGameStateWhileEnabled& Switcher(GameState state, bool returnToPrevious) {
        engine::SceneObject& object = engine::SceneObject::Create("Switcher");
        // The object must be inactive before the component is added; otherwise the switcher would
        // be enabled before its state and its return flag are set.
        object.SetActive(false);
        auto& switcher = object.AddComponent<z_ChangeGameStateWhileEnabled>();
        switcher.gameState = state;
        switcher.returnToPreviousState = returnToPrevious;
        return switcher;
    }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
};

TEST_F(StateWhileEnabledTest, DisablingReturnsToTheStateRememberedWhenEnabled) {
    const struct {
        GameState before;
        bool returnToPrevious;
        GameState whileEnabled;
        // A switcher that finds its own state already active remembers nothing, so disabling a
        // fresh one gives None, as in the last case. Each case builds a new switcher, so no memory
        // carries over from the case before.
        GameState after;
    } cases[] = {{GameState::InGame, true, GameState::DialogWindow, GameState::InGame},
                 {GameState::InGame, false, GameState::DialogWindow, GameState::DialogWindow},
                 {GameState::DialogWindow, true, GameState::DialogWindow, GameState::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.before));
        manager.SetGameState(c.before);
        z_ChangeGameStateWhileEnabled& switcher = Switcher(GameState::DialogWindow, c.returnToPrevious);
        switcher.gameObject().SetActive(true);
        EXPECT_EQ(manager.gameState(), c.whileEnabled);
        switcher.gameObject().SetActive(false);
        EXPECT_EQ(manager.gameState(), c.after);
    }
}

TEST_F(StateWhileEnabledTest, AnEnablingInTheStateItselfKeepsTheEarlierRememberedState) {
    manager.SetGameState(GameState::Pause);
    z_ChangeGameStateWhileEnabled& switcher = Switcher(GameState::DialogWindow, true);
    switcher.gameObject().SetActive(true);
    switcher.gameObject().SetActive(false);
    ASSERT_EQ(manager.gameState(), GameState::Pause);
    // The state is now already the switcher's own, so this enabling must not overwrite the
    // remembered Pause. Unlike the fresh switcher in the test above, this one has an earlier state
    // to return to.
    manager.SetGameState(GameState::DialogWindow);
    switcher.gameObject().SetActive(true);
    switcher.gameObject().SetActive(false);
    EXPECT_EQ(manager.gameState(), GameState::Pause);
}

class OfferWindowTest : public UiTestWorld {
protected:
    OfferWindowTest() {
        // The button is created under the window and assigned before the first frame runs and
        // before any test opens the window.
        offer.closeButton = engine::ui::CreateUiObject("CloseButton", &engine::ui::RectOf(offer));
        app().Step();
    }
    WindowPopupForOffer& offer = Window<WindowPopupForOffer>("Offer");
};

TEST_F(OfferWindowTest, TheCloseButtonShowsAfterTheDelayOfTheFirstOpeningOnly) {
    offer.OpenWindowWithHidingCloseButton(2.0f);
    EXPECT_TRUE(offer.isOpen());
    EXPECT_FALSE(offer.closeButton->activeSelf());
    StepSeconds(1.5f);
    offer.OpenWindowWithHidingCloseButton(2.0f);
    // This is 2.1 s after the first opening, just past its delay. Had the second call restarted
    // the wait, the button would be due only at 3.5 s.
    StepSeconds(0.6f);
    EXPECT_TRUE(offer.closeButton->activeSelf()) << "the second call neither hid nor rescheduled it";
}

TEST_F(OfferWindowTest, ReachingTheLevelOpensTheWindowOneSecondLater) {
    auto& trigger =
        engine::SceneObject::Create("LevelTrigger").AddComponent<ui_ShowWindowWhenPlayerLevelReached>();
    trigger.window = engine::Ref<WindowPopup>(offer);
    trigger.level = 5;
    CharacterStats::PlayerLevelChanged().Raise(4);
    // Twice the opening delay, so a window wrongly triggered by level 4 would be open by now.
    StepSeconds(2.0f);
    EXPECT_FALSE(offer.isOpen());
    CharacterStats::PlayerLevelChanged().Raise(5);
    StepSeconds(0.9f);
    EXPECT_FALSE(offer.isOpen());
    // Together with the 0.9 s above this makes 1.1 s, so the opening falls between the two checks.
    StepSeconds(0.2f);
    EXPECT_TRUE(offer.isOpen());
}

TEST_F(OfferWindowTest, ADisabledTriggerIgnoresTheLevel) {
    auto& trigger =
        engine::SceneObject::Create("LevelTrigger").AddComponent<ui_ShowWindowWhenPlayerLevelReached>();
    trigger.window = engine::Ref<WindowPopup>(offer);
    trigger.level = 5;
    // The trigger was active when it was added, so this also covers one that has been enabled and
    // must stop reacting. The level raised is the matching one, and the wait is longer than the
    // opening delay.
    trigger.gameObject().SetActive(false);
    CharacterStats::PlayerLevelChanged().Raise(5);
    StepSeconds(2.0f);
    EXPECT_FALSE(offer.isOpen());
}

}  // namespace
}  // namespace ui_test
