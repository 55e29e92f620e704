/*
 * Tests the text input window through its public buttons, then through a gamepad and the cancel
 * key. The base fixture builds the window with its layout, and Open passes it two callbacks that
 * write to a shared list, so a test can tell which one ran, with what text and how often. The
 * derived fixtures add an input controller, and one of them a UI manager and a game manager, so
 * the same callbacks are reached from real input paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/input/InputContent.hpp"
#include "content/ui/TextInputWindowContent.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/GenerateTextButton.hpp"
#include "game/ui/windows/TextInputWindow.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

using Torvane::GameState;

// The window in its game layout; `lines` records the callbacks that ran.
class TextInputWindowTest : public UiTestWorld {
protected:
    TextInputWindowTest() : window(Window<TextInputWindow>("TextInputWindow")) {
        content::AddTextInputWindowLayout(window);
        app().Step();
    }
    void Open(const std::string& text, const std::string& tag = "ok") {
        window.OpenWindow(
            text, [this, tag](const std::string& confirmed) { lines.push_back(tag + ":" + confirmed); },
            [this] { lines.push_back("cancel"); });
    }

    TextInputWindow& window;
    std::vector<std::string> lines;
};

TEST_F(TextInputWindowTest, TheChainedSettingsReachTheLayoutAndTheLimitCutsTheText) {
    // These settings are made before the window opens and must survive the opening. The limit of
    // 10 cuts the opening text to "a text lon", spaces included.
    window.SetTitle("Sign").SetButtonText("Ok").SetCharacterLimit(10);
    Open("a text longer than ten");
    EXPECT_EQ(window.titleText->text(), "Sign");
    EXPECT_EQ(window.renameButtonText->text(), "Ok");
    EXPECT_EQ(window.newChestNameInput->text(), "a text lon");
    window.SetText("Second");
    window.Button_Yes();
    EXPECT_EQ(lines, std::vector<std::string>{"ok:Second"});
    EXPECT_FALSE(window.isOpen());
}

TEST_F(TextInputWindowTest, AnEmptyTextCannotBeConfirmedButCancelStillRuns) {
    const struct {
        std::string opened;
        std::string typed;
        bool confirms;
    } cases[] = {{"", "", false}, {"Chest", "", false}, {"", "Box", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("opened '" + c.opened + "', typed '" + c.typed + "'");
        lines.clear();
        Open(c.opened);
        window.newChestNameInput->SetText(c.typed);
        EXPECT_EQ(window.renameButton->interactable(), c.confirms);
        // Called directly, past the disabled button, so the window has to refuse an empty text by
        // itself and stay open.
        window.Button_Yes();
        EXPECT_EQ(window.isOpen(), !c.confirms);
        if (!window.isOpen()) continue;
        window.Button_No();
        EXPECT_EQ(lines, std::vector<std::string>{"cancel"});
        EXPECT_FALSE(window.isOpen());
    }
}

TEST_F(TextInputWindowTest, OpeningTwiceKeepsTheSecondCallbackAndALatePressRunsNothing) {
    Open("First", "first");
    Open("Second", "second");
    // Only the second opening's callback is left. Closing then clears it, so the second press
    // below finds nothing to run and the list keeps its single entry.
    window.Button_Yes();
    EXPECT_EQ(lines, std::vector<std::string>{"second:Second"});
    EXPECT_FALSE(window.renameAction) << "closing clears the callback";
    window.Button_Yes();
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(TextInputWindowTest, TheInputTakesTheTypingAtTheEndOfTheOpeningFrame) {
    Open("Chest");
    EXPECT_FALSE(window.newChestNameInput->isFocused());
    // Focus arrives only after a frame has run, so code that needs the input selected cannot rely
    // on it right after opening.
    app().Step();
    EXPECT_TRUE(window.newChestNameInput->isFocused());
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(),
              &window.newChestNameInput->gameObject());
}

TEST_F(TextInputWindowTest, TheGeneratorButtonRunsOnlyTheLastCallbackSet) {
    // The rename button is borrowed here as a button that may already have a listener.
    engine::ui::Button& button = *window.renameButton;
    auto& generator = window.gameObject().AddComponent<GenerateTextButton>();
    generator._button = button;
    int first = 0;
    int second = 0;
    generator.SetCallback([&first] { ++first; });
    generator.SetCallback([&second] { ++second; });
    button.onClick().Raise();
    EXPECT_EQ(first, 0) << "the layout's own listener went too";
    EXPECT_EQ(second, 1);
    // A null callback is allowed and leaves the button without a listener, so raising the click
    // again changes nothing.
    generator.SetCallback(nullptr);
    button.onClick().Raise();
    EXPECT_EQ(second, 1);
}

// The gamepad's submit action cannot confirm an empty text; its cancel action cancels.
class TextInputGamepadTest : public TextInputWindowTest {
protected:
    TextInputGamepadTest() {
        // The input setup and the pad come first, with a frame between them and the controller.
        // The controller is therefore created in this body and kept as a pointer.
        content::RegisterInput(app());
        pad_ = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        app().Step();
        hub_ = &engine::SceneObject::Create("InputController")
                    .AddComponent<Torvane::InputSystem::InputController>();
        app().Step();
        hub_->OnChangeGameState(GameState::Pause);
    }
    void Tap(engine::GamepadButton button) {
        engine::ScriptedInput::SetGamepadButton(pad_, button, true);
        // The press and the release each get their own frame; set both in one frame and the button
        // would never be seen as down.
        app().Step();
        engine::ScriptedInput::SetGamepadButton(pad_, button, false);
        app().Step();
    }

    int32_t pad_ = 0;
    Torvane::InputSystem::InputController* hub_ = nullptr;
};

TEST_F(TextInputGamepadTest, SubmitSkipsAnEmptyTextAndCancelRunsTheCancelCallback) {
    // Fatal on purpose: if the controller were not in gamepad mode, an ignored submit below would
    // prove nothing.
    ASSERT_TRUE(hub_->IsGamepadInput());
    Open("");
    app().Step();
    Tap(engine::GamepadButton::South);
    EXPECT_TRUE(window.isOpen());
    EXPECT_TRUE(lines.empty());
    Tap(engine::GamepadButton::East);
    EXPECT_EQ(lines, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(window.isOpen());
}

// While the game types a name, escape presses the shared window's no button.
class RenameStateKeysTest : public TextInputWindowTest {
protected:
    RenameStateKeysTest() {
        engine::SceneObject::Create("Input").AddComponent<Torvane::InputSystem::InputController>();
        // The controller's cancel handling reaches the window through the UI manager, so the
        // reference is set before the first frame.
        ui.TextInputWindow = engine::Ref<TextInputWindow>(window);
        app().Step();
    }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
};

TEST_F(RenameStateKeysTest, EscapeCancelsOnlyWhileRenaming) {
    const struct {
        GameState state;
        bool cancels;
    } cases[] = {{GameState::RenameChest, true}, {GameState::DialogWindow, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.state));
        lines.clear();
        manager.SetGameState(c.state);
        Open("Chest");
        // Cancel is pressed and released before any frame runs, and the steps below must still
        // register it as one press.
        engine::VirtualInput::Current().PressButton("Cancel");
        engine::VirtualInput::Current().ReleaseButton("Cancel");
        app().Step(2);
        EXPECT_EQ(window.isOpen(), !c.cancels);
        EXPECT_EQ(lines, c.cancels ? std::vector<std::string>{"cancel"} : std::vector<std::string>{});
        // Closes the window the dialog state leaves open, so the next case would start clean. The
        // list has been compared by then, so nothing this call does can affect the result.
        window.CloseWindow();
    }
}

}  // namespace
}  // namespace ui_test
