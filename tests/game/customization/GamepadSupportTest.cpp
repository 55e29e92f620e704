// The gamepad's page and back buttons on the customization screen.
#include <gtest/gtest.h>

#include "content/input/InputContent.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/customization/tabs/CustomizationManagerGamepadSupport.hpp"
#include "game/customization/tabs/CustomizationPageGroup.hpp"
#include "game/customization/tabs/CustomizationPageTabUI.hpp"
#include "tests/game/customization/ScreenFixture.hpp"

namespace customization_test {
namespace {

using Torvane::GameState;
using Torvane::Customization::CustomizationPageTabUI;

// Drives the customization screen with a scripted gamepad and watches the selected page and the
// back action. SetUp joins pad, input controller, game manager, screen and tabs; the test then
// sets a game state through InState and presses buttons through Tap. The counter backs_ goes up
// each time the screen calls its BackAction, so a test can tell a back press from a page change.
class GamepadSupportTest : public ScreenTest {
protected:
    void SetUp() override {
        // The input content is registered and the pad connected, with a step after them, before
        // the input controller exists; the assertion further down checks that the controller then
        // counts the gamepad as the input in use.
        content::RegisterInput(app());
        pad_ = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        app().Step();
        hub_ = &engine::SceneObject::Create("InputController")
                    .AddComponent<Torvane::InputSystem::InputController>();
        game_ = &engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
        app().Step();
        male_ = &MakeModel(::SexPlayerType::Male, {{CategoryTypeUI::Tops, {{"Top1"}}}});
        // The screen is made hidden, so that its page group, back action and gamepad component are
        // all in place before SetActive(true) below starts it.
        manager_ = &MakeManager({{Tab::Face, {}}, {Tab::Torso, {CategoryTypeUI::Tops}}}, false);
        auto& group = engine::ui::CreateUiObject("Tabs").AddComponent<CustomizationPageGroup>();
        auto& oneOn = group.gameObject().AddComponent<engine::ui::ToggleGroup>();
        for (const ContainerData& page : manager_->categoryContainers) {
            engine::SceneObject& object =
                engine::ui::CreateUiObject("Tab", &engine::ui::RectOf(group.gameObject()));
            auto& toggle = object.AddComponent<engine::ui::Toggle>();
            // The toggle is switched off without telling listeners and before it joins the one-on
            // group, so building the tabs raises no page change.
            toggle.SetIsOnWithoutNotify(false);
            toggle.SetGroup(&oneOn);
            auto& tab = object.AddComponent<CustomizationPageTabUI>();
            tab.toggle = engine::Ref<engine::ui::Toggle>(toggle);
            // Each tab takes its container and page type from the manager's own entry, which keeps
            // the group's order equal to the manager's: Face is index 0 and Torso index 1.
            tab.rectTransform = page.pageContainer;
            tab.tabCustomization = page.page;
        }
        // The group is filled once both tabs hang under it and carry their toggle, container and
        // page.
        group.Fill();
        manager_->pagesGroup = engine::Ref<CustomizationPageGroup>(group);
        manager_->BackAction = [this] { ++backs_; };
        // A fatal failure here ends SetUp and keeps the test body from running, so the button
        // checks can't pass merely because the pad went unnoticed.
        ASSERT_TRUE(hub_->IsGamepadInput());
        auto& gamepad = manager_->gameObject().AddComponent<CustomizationManagerGamepadSupport>();
        gamepad._customizationWindow = engine::Ref<CustomizationManager>(*manager_);
        manager_->gameObject().SetActive(true);
        app().Step();
    }
    // Presses for one step and releases for another. Without the second step the button would
    // still be down at the next tap, which would then bring no new press.
    void Tap(engine::GamepadButton button) {
        engine::ScriptedInput::SetGamepadButton(pad_, button, true);
        app().Step();
        engine::ScriptedInput::SetGamepadButton(pad_, button, false);
        app().Step();
    }
    // Sets the state and runs one step, so that a following tap meets the new state already in
    // force.
    void InState(GameState state) {
        game_->SetGameState(state);
        app().Step();
    }

    int32_t pad_ = 0;
    int backs_ = 0;
    Torvane::InputSystem::InputController* hub_ = nullptr;
    Torvane::GameManager* game_ = nullptr;
    CustomizationManager* manager_ = nullptr;
};

// The same two buttons are tried in both states, so the second half proves that the first half's
// silence came from the dialog. In the Customization state the right shoulder goes from page 0 to
// 1 and the left one back to 0.
TEST_F(GamepadSupportTest, InADialogThePageAndBackButtonsDoNothingOnTheScreenTheyWork) {
    InState(GameState::DialogWindow);
    Tap(engine::GamepadButton::RightShoulder);
    Tap(engine::GamepadButton::East);
    EXPECT_EQ(manager_->pagesGroup->selectedPage, 0);
    EXPECT_EQ(backs_, 0);
    EXPECT_TRUE(manager_->gameObject().activeSelf());

    InState(GameState::Customization);
    Tap(engine::GamepadButton::RightShoulder);
    EXPECT_EQ(manager_->pagesGroup->selectedPage, 1);
    EXPECT_EQ(manager_->GetSelectedPage(), Tab::Torso);
    Tap(engine::GamepadButton::LeftShoulder);
    EXPECT_EQ(manager_->pagesGroup->selectedPage, 0);
    // East comes last because it closes the screen: the back action runs once and the screen's
    // object turns inactive, leaving nothing to page through.
    Tap(engine::GamepadButton::East);
    EXPECT_EQ(backs_, 1);
    EXPECT_FALSE(manager_->gameObject().activeSelf());
}

}  // namespace
}  // namespace customization_test
