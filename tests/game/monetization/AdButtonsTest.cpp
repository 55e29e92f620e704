/*
 * Steps the app frame by frame and checks the ad controls that act by time: a button that presses
 * itself, a button that shows its placement's cooldown, and the manager that announces an ad
 * during play and then starts it. The ads are answered by a scripted provider, which the fixture
 * adds before the ads are started. Labels, toasts and object visibility are read after steps,
 * because the components update themselves there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/text/LocalizationContent.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/scenes/SceneController.hpp"
#include "game/monetization/ads/z_AdAutorunManager.hpp"
#include "game/monetization/ads/z_AdButtons.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "tests/game/monetization/AdsTestWorld.hpp"

namespace monetization_test {
namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Strings = std::vector<std::string>;

class AdButtonsTest : public AdsTestWorld {
protected:
    AdButtonsTest() {
        AddProvider("Net");
        Start();
    }
    engine::ui::Button& Button(const std::string& name) {
        return engine::ui::CreateUiObject(name).AddComponent<engine::ui::Button>();
    }
};

TEST_F(AdButtonsTest, AnAutoClickButtonPressesItselfOnceWhenItsCountdownEnds) {
    engine::ui::Button& button = Button("Watch");
    int presses = 0;
    button.onClick().Subscribe([&presses] { ++presses; });
    engine::SceneObject& holder = engine::ui::CreateUiObject("AutoClick");
    // Inactive while it is set up, so the countdown begins only when the delay, button and label
    // are in place.
    holder.SetActive(false);
    auto& autoClick = holder.AddComponent<z_AdButtonWithAutoClick>();
    autoClick.delay = 3.0f;
    autoClick.button = engine::Ref<engine::ui::Button>(button);
    autoClick.label = engine::ui::CreateUiObject("Label").AddComponent<engine::ui::Text>();
    holder.SetActive(true);
    Strings shown;
    for (int frame = 0; frame < 150; ++frame) {
        app().Step();
        // Records a text only when it changes, so the list shows the sequence and not one entry
        // for each frame.
        if (shown.empty() || shown.back() != autoClick.label->text())
            shown.push_back(autoClick.label->text());
        // A look near the end of the countdown, since the final count alone would not reveal a
        // press that came too early.
        if (frame == 85) {
            EXPECT_EQ(presses, 0) << "not before the three seconds";
        }
    }
    EXPECT_EQ(presses, 1);
    // The first text is read after a step, when less than three seconds are left, and whole
    // seconds are rounded down. So 00:03 does not appear.
    EXPECT_EQ(shown, (Strings{"00:02", "00:01", "00:00"}));

    // Switching the object off and on starts a new countdown.
    holder.SetActive(false);
    holder.SetActive(true);
    app().Step();
    button.onClick().Raise();  // the player first
    // Four seconds outlast the delay of three. A press by the countdown would bring the total to
    // 3.
    StepSeconds(4.0f);
    EXPECT_EQ(presses, 2) << "no second press by the countdown";
}

TEST_F(AdButtonsTest, AnAutoClickButtonStopsForAnyAdOnScreen) {
    engine::ui::Button& button = Button("Watch");
    int presses = 0;
    button.onClick().Subscribe([&presses] { ++presses; });
    auto& autoClick = engine::ui::CreateUiObject("AutoClick").AddComponent<z_AdButtonWithAutoClick>();
    autoClick.delay = 0.05f;
    autoClick.button = engine::Ref<engine::ui::Button>(button);
    autoClick.label = engine::ui::CreateUiObject("Label").AddComponent<engine::ui::Text>();
    Answer answer;
    // The ad belongs to another placement and has nothing to do with this button, yet it ends the
    // countdown: clicked is set and the label hidden without a press.
    Request(testing_support::RewardedPlacement("Other"), answer);
    app().Step();
    EXPECT_TRUE(autoClick.clicked);
    EXPECT_FALSE(autoClick.label->gameObject().activeSelf());
    // Far longer than the delay of 0.05 seconds, so a countdown that still ran would have pressed
    // by now.
    StepSeconds(1.0f);
    EXPECT_EQ(presses, 0);
}

TEST_F(AdButtonsTest, ACooldownButtonShowsWhetherItsPlacementMayShowNow) {
    const z_AdPlacementRef placement = testing_support::RewardedPlacement("Shop");
    // The start timeout counts only for a placement that does not ignore timeouts.
    placement->ignoreAllTimeouts = false;
    placement->startTimeoutInSeconds = 65;
    engine::SceneObject& available = engine::SceneObject::Create("Available");
    engine::SceneObject& waiting = engine::SceneObject::Create("Waiting");
    auto& cooldown = engine::SceneObject::Create("Cooldown").AddComponent<z_AdButtonWithCooldown>();
    cooldown.placement = placement;
    cooldown.whenAvailable = engine::Ref<engine::SceneObject>(available);
    cooldown.whenTimeout = engine::Ref<engine::SceneObject>(waiting);
    cooldown.labelWithTimer = engine::ui::CreateUiObject("Label").AddComponent<engine::ui::Text>();
    app().Step();
    // 65 seconds are shown as one minute and five seconds.
    EXPECT_EQ(cooldown.labelWithTimer->text(), "01:05") << "made in this frame";
    EXPECT_FALSE(available.activeSelf());
    EXPECT_TRUE(waiting.activeSelf());
    // One second more than the start timeout, after which the two objects swap.
    StepSeconds(66.0f);
    EXPECT_TRUE(available.activeSelf());
    EXPECT_FALSE(waiting.activeSelf());
    // A disabled placement has no time to count down to, so the label gets a text and the waiting
    // object is shown again.
    placement->enabled = false;
    app().Step();
    EXPECT_EQ(cooldown.labelWithTimer->text(), "Not available");
    EXPECT_TRUE(waiting.activeSelf());
}

class AutorunTest : public AdButtonsTest {
protected:
    // The base constructor has already started the ads, and the members below exist before this
    // body runs, so their settings can be filled in here.
    AutorunTest() {
        content::RegisterLocalization(app());
        game.SetGameState(GameState::InGame);
        placement->ignoreAllTimeouts = false;
        placement->timeoutInSeconds = 100;
        autorun.showNotificationBeforeInSeconds = 3;
        autorun.adPlacement = placement;
    }
    // The toasts of `seconds` of play, each once.
    Strings Toasts(float seconds) {
        // Starts from the message already on display, so an old toast is not counted. Two equal
        // toasts in a row would count as one.
        Strings toasts;
        std::string seen = messages.lastMessage();
        const float end = app().time().time() + seconds;
        while (app().time().time() < end) {
            app().Step();
            if (messages.lastMessage() != seen) toasts.push_back(seen = messages.lastMessage());
        }
        return toasts;
    }

    TopMessagingInfoController& messages =
        engine::SceneObject::Create("Toasts").AddComponent<TopMessagingInfoController>();
    GameManager& game = engine::SceneObject::Create("GameManager").AddComponent<GameManager>();
    z_AdPlacementRef placement = testing_support::RewardedPlacement("Autorun");
    z_AdAutorunManager& autorun = engine::SceneObject::Create("Autorun").AddComponent<z_AdAutorunManager>();
};

TEST_F(AutorunTest, ACountdownOfThreeToastsEachSecondOnceAndThenPausesForTheAd) {
    // 2.9 seconds end just before the countdown of three does, so all three toasts are out but the
    // ad is not. The next half second passes the end.
    EXPECT_EQ(Toasts(2.9f), (Strings{"An ad starts in 3", "An ad starts in 2", "An ad starts in 1"}));
    StepSeconds(0.5f);
    EXPECT_EQ(reports->ads.back(), "Net/Autorun/PlayerRewarded");
    EXPECT_EQ(game.gameState(), GameState::Pause) << "until the player resumes";
    EXPECT_FALSE(autorun.countdownStarted);
    game.SetGameState(GameState::InGame);
    // The rewarded ad holds the placement for its 100 seconds, so no new countdown can begin
    // within five.
    EXPECT_TRUE(Toasts(5.0f).empty()) << "the placement waits its timeout";
}

TEST_F(AutorunTest, NoCountdownStartsInARoomTheCutsceneOrOutsidePlay) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const std::vector<Case> cases{
        {"room", [] { NetworkRoomPresence::Get().inRoom = [] { return true; }; }},
        {"cutscene",
         [] { Torvane::SceneController::OnSceneChanged().Raise(Torvane::SceneController::CutsceneName); }},
        {"menu", [this] { game.SetGameState(GameState::MainMenu); }},
    };
    // Each case applies one obstacle, and the end of the loop clears all three, so a case is not
    // held back by the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        app().Step(2);
        EXPECT_FALSE(autorun.countdownStarted);
        NetworkRoomPresence::Get().inRoom = {};
        Torvane::SceneController::OnSceneChanged().Raise("Survival_Mobile");
        game.SetGameState(GameState::InGame);
    }
    // With the obstacles gone the same two steps start a countdown, which shows that the obstacles
    // had prevented it.
    app().Step(2);
    EXPECT_TRUE(autorun.countdownStarted);
}

}  // namespace
}  // namespace monetization_test
