/*
 * Checks the life of a window from opening to closing: its open and close steps, animator, focus,
 * tap blocking and gamepad handling, then how the game manager's states drive it. The first
 * fixture uses a window that counts its steps, the second a popup answered by a scripted gamepad,
 * the third the game's own windows under a game manager. Much of the behaviour depends on time, so
 * the tests step frames or seconds between an action and its check, and the position of those
 * steps is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/input/InputContent.hpp"
#include "content/scenes/PopupWindows.hpp"
#include "engine/core/Find.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/settings/SettingsDropdowns.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;

class WindowFrameworkTest : public UiTestWorld {
protected:
    // The reference member has to be bound in the initialiser list; the step then gives the window
    // one frame before a test touches it.
    WindowFrameworkTest() : window(Window<CountingWindow>("Window")) { app().Step(); }

    bool AnimatorRuns() { return AnimatorOf(window).enabled(); }

    CountingWindow& window;
};

TEST_F(WindowFrameworkTest, OpeningAnOpenWindowAndClosingAClosedOneDoNothing) {
    window.OpenWindow();
    StepSeconds(0.5f);
    ASSERT_TRUE(AnimatorOf(window).GetCurrentAnimatorStateInfo(0).IsName("Shown"));
    window.OpenWindow();
    // Read before the next step, because a trigger set by the second OpenWindow would still be
    // pending now, while a later frame could already have used it up.
    EXPECT_FALSE(AnimatorOf(window).GetBool("Show")) << "no second show trigger";
    app().Step();
    EXPECT_TRUE(AnimatorOf(window).GetCurrentAnimatorStateInfo(0).IsName("Shown"))
        << "the show does not replay";
    EXPECT_EQ(window.opens, 1);

    window.CloseWindow();
    app().Step();
    window.CloseWindow();
    // As with the show trigger, this is read before a frame can consume it.
    EXPECT_FALSE(AnimatorOf(window).GetBool("Hide")) << "no second hide trigger";
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(window.gameObject().activeSelf()) << "the framework never deactivates a window";
}

TEST_F(WindowFrameworkTest, TheAnimatorStopsFiveSecondsAfterACloseUnlessTheWindowReopensBefore) {
    window.OpenWindow();
    window.CloseWindow();
    // The two waits bracket the five-second delay: at 4.9 seconds the animator still runs, at 5.1
    // it has stopped.
    StepSeconds(4.9f);
    EXPECT_TRUE(AnimatorRuns());
    StepSeconds(0.2f);
    EXPECT_FALSE(AnimatorRuns());

    window.OpenWindow();
    EXPECT_TRUE(AnimatorRuns()) << "opening switches the animator on again";
    window.CloseWindow();
    // Reopening comes 3 seconds after the close and the check 6 seconds after it. A stop left
    // pending would have fired at 5, so a running animator proves that it was dropped.
    StepSeconds(3.0f);
    window.OpenWindow();
    StepSeconds(3.0f);
    EXPECT_TRUE(AnimatorRuns()) << "the reopening cancelled the pending stop";
}

TEST_F(WindowFrameworkTest, ClosingWithAnActionRunsNoCloseStepAndLeavesTheAnimatorOn) {
    window.OpenWindow();
    int actions = 0;
    // The action takes the place of the close step, so closes stays at 0. The second call finds
    // the window already closed and does not run its action, which leaves the count at 1.
    window.CloseWindow([&actions] { ++actions; });
    window.CloseWindow([&actions] { ++actions; });
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(window.closes, 0);
    // Six seconds lie beyond the five after which a plain close stops the animator, so this way of
    // closing schedules no stop.
    StepSeconds(6.0f);
    EXPECT_TRUE(AnimatorRuns());
}

TEST_F(WindowFrameworkTest, AClosedWindowIsSeeThroughAndLetsTapsThrough) {
    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    content::AddPopupWindows(ui, canvas());
    app().Step();
    PopupWindow& popup = *ui.ConfirmDeleteItemWindow;
    int oks = 0;
    EXPECT_FALSE(driver.Click("Interface/ConfirmDeleteItemWindow/YesButton")) << "closed: nothing to hit";

    popup.OpenWindow([&oks] { ++oks; }, nullptr);
    app().Step();
    EXPECT_FLOAT_EQ(popup.GetComponent<engine::ui::CanvasGroup>()->alpha(), 1.0f);
    // A click that lands on the button runs the ok callback and also closes the popup.
    EXPECT_TRUE(driver.Click("Interface/ConfirmDeleteItemWindow/YesButton"));
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(popup.isOpen());
    // The fade out takes time, so the transparency is read a second after the close and not right
    // away.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(popup.GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.0f);
}

TEST_F(WindowFrameworkTest, TheInterfaceAnimationSpeedReachesEveryWindowAndSurvivesTheStop) {
    SettingsGameManager& settings =
        engine::SceneObject::Create("Settings").AddComponent<SettingsGameManager>();
    // The setting is in place before the second window is made, and that window picks up 1000 for
    // Off on creation, with no event raised.
    settings.model().animationUISpeed = AnimationSpeedUIType::Off;
    CountingWindow& later = Window<CountingWindow>("Later");
    EXPECT_FLOAT_EQ(AnimatorOf(later).GetFloat("AnimSpeedMultiplayer"), 1000.0f);

    // The first window was made before the settings existed, so it hears of the speed through this
    // event; the later one has its 1000 replaced by 2.
    SettingsAnimationUISpeedDropdown::AnimationUISpeedChanged().Raise(2.0f);
    for (CountingWindow* w : {&window, &later})
        EXPECT_FLOAT_EQ(AnimatorOf(*w).GetFloat("AnimSpeedMultiplayer"), 2.0f);
    window.OpenWindow();
    window.CloseWindow();
    // Long enough for the animator to be switched off after the close. Opening switches it on
    // again, and the speed must still be 2 and not a default.
    StepSeconds(5.5f);
    window.OpenWindow();
    EXPECT_FLOAT_EQ(AnimatorOf(window).GetFloat("AnimSpeedMultiplayer"), 2.0f);
}

TEST_F(WindowFrameworkTest, TheDefaultControlGetsTheFocusOneFrameAfterOpening) {
    engine::SceneObject& ok = engine::ui::CreateUiObject("Ok", &engine::ui::RectOf(window));
    // The control must be assigned before the window opens, since opening is what leads to the
    // focus.
    window._defaultSelectable = engine::Ref<engine::ui::Selectable>(ok.AddComponent<engine::ui::Button>());
    window.OpenWindow();
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(), nullptr);
    app().Step(2);
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(), &ok);
}

TEST_F(WindowFrameworkTest, PreventingTheGamepadCloseStartsAtOnceAndEndsAFrameLater) {
    window.SetPreventCloseGamepad(true);
    EXPECT_TRUE(window.PreventCloseGamepad());
    // Switching the block off takes effect late, so code that asks during the same frame still
    // gets true. Switching it on has no such delay.
    window.SetPreventCloseGamepad(false);
    EXPECT_TRUE(window.PreventCloseGamepad()) << "still this frame";
    app().Step(2);
    EXPECT_FALSE(window.PreventCloseGamepad());
}

// A hub with a gamepad in use; the popup reads its submit and cancel actions.
class PopupGamepadTest : public UiTestWorld {
protected:
    // The pad is connected, and a frame has passed, before the hub is created. The popup is a
    // member with an initialiser, so it already exists at this point.
    PopupGamepadTest() {
        content::RegisterInput(app());
        pad_ = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        app().Step();
        hub_ = &engine::SceneObject::Create("InputController")
                    .AddComponent<Torvane::InputSystem::InputController>();
        app().Step();
        hub_->OnChangeGameState(GameState::Pause);
    }
    // A button keeps the state given here until it is set again, so a press stays held across the
    // frames that follow unless a test passes false.
    void Press(std::vector<engine::GamepadButton> buttons, bool pressed = true) {
        for (engine::GamepadButton button : buttons)
            engine::ScriptedInput::SetGamepadButton(pad_, button, pressed);
    }
    // Both callbacks write to one list, so a test sees which of them ran, in what order and how
    // often.
    void OpenPopup() {
        popup.OpenWindow([this] { lines.push_back("ok"); }, [this] { lines.push_back("cancel"); });
    }

    PopupWindow& popup = Window<PopupWindow>("Popup");
    std::vector<std::string> lines;
    int32_t pad_ = 0;
    Torvane::InputSystem::InputController* hub_ = nullptr;
};

// Opens its popup when the submit action goes down, as a menu button pressed by the gamepad does.
class OpenOnSubmit : public engine::Behaviour {
public:
    // Called without a check for emptiness, and an empty std::function throws when called, so it
    // has to be set before a frame in which submit goes down.
    std::function<void()> open;

protected:
    void Update() override {
        const auto* hub = Torvane::InputSystem::InputController::Instance();
        if (hub && hub->Player()->GetButtonDown(PopupWindow::kSubmitAction)) open();
    }
};

TEST_F(PopupGamepadTest, TheSubmitThatOpensAPopupDoesNotAnswerIt) {
    ASSERT_TRUE(hub_->IsGamepadInput());
    engine::SceneObject::Create("Opener").AddComponent<OpenOnSubmit>().open = [this] { OpenPopup(); };
    // In the next frame the opener sees submit go down and opens the popup. The button is still
    // held for three more frames, and the popup must not take that same press as its answer.
    Press({engine::GamepadButton::South});
    app().Step();
    ASSERT_TRUE(popup.isOpen());
    app().Step(3);
    EXPECT_TRUE(lines.empty()) << "a held press does not count";
    EXPECT_TRUE(popup.isOpen());
}

TEST_F(PopupGamepadTest, SubmitAndCancelInOneFrameRunOnlyTheOkCallback) {
    OpenPopup();
    app().Step();
    // Both buttons go down before one step, so the popup finds submit and cancel in the same
    // frame. Ok wins, and both callbacks are cleared, so cancel cannot follow in a later frame.
    Press({engine::GamepadButton::South, engine::GamepadButton::East});
    app().Step();
    EXPECT_EQ(lines, std::vector<std::string>{"ok"});
    EXPECT_FALSE(popup.isOpen());
    EXPECT_FALSE(popup.okAction);
    EXPECT_FALSE(popup.cancelAction);
}

// The game manager's windows: a game window's close step sets the state back with the plain setter.
class GameWindowsTest : public UiTestWorld {
protected:
    // The windows are made here and handed to ui before the first frame, so that the manager's
    // state changes find them.
    GameWindowsTest() {
        ui.InGameWindow = engine::Ref<InGameWindow>(Window<InGameWindow>("InGameWindow"));
        ui.InventoryWindow = engine::Ref<InventoryWindow>(Window<InventoryWindow>("InventoryWindow"));
        ui.CraftingWindow = engine::Ref<CraftingWindow>(Window<CraftingWindow>("CraftingWindow"));
        ui.ChestInventoryWindow =
            engine::Ref<ChestInventoryWindow>(Window<ChestInventoryWindow>("ChestInventoryWindow"));
        app().Step();
    }
    // Names come in the order of the search, so comparing against a list of more than one window
    // would depend on that order.
    std::vector<std::string> OpenWindows() const {
        std::vector<std::string> open;
        for (WindowPopup* window : engine::FindObjectsOfType<WindowPopup>())
            if (window->isOpen()) open.push_back(window->gameObject().name());
        return open;
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
};

TEST_F(GameWindowsTest, ClosingAGameWindowReturnsToPlayAndOpensNothing) {
    const struct {
        GameState state;
        engine::Ref<WindowPopup> window;
    } cases[] = {{GameState::InventoryMenu, ui.InventoryWindow},
                 {GameState::CraftMenu, ui.CraftingWindow},
                 {GameState::ChestInventory, ui.ChestInventoryWindow}};
    manager.ChangeState(GameState::InGame);
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.state));
        manager.ChangeState(c.state);
        ASSERT_TRUE(c.window->isOpen());
        int changes = 0;
        // Subscribed after ChangeState has opened the window, so that the count covers the closing
        // alone.
        const auto id =
            Torvane::GameManager::GameStateChanged().Subscribe([&changes](GameState) { ++changes; });
        c.window->Button_Close();
        // The callback holds a reference to changes, which ends with this pass of the loop, so it
        // must be removed before the next ChangeState raises the event.
        Torvane::GameManager::GameStateChanged().Unsubscribe(id);
        EXPECT_EQ(manager.gameState(), GameState::InGame);
        EXPECT_EQ(changes, 0) << "the plain setter raises no change";
        EXPECT_EQ(OpenWindows(), std::vector<std::string>{"InGameWindow"})
            << "the HUD stays, nothing else opens";
    }
}

}  // namespace
}  // namespace ui_test
