/*
 * Exercises how the input hub switches controller maps on and off. Each test registers the input
 * content, starts the hub with a chosen number of scripted gamepads, triggers a change (a game
 * state, rebinding, a tutorial window, a new pad, a binding switch) and then reads the player's
 * maps back. Whether a gamepad is in use decides which rules apply, so the same state change can
 * give different sets. After a scripted device change the tests step the app before they read its
 * result.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/input/InputContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/BindingStore.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/storage/Preferences.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "tests/support/TestApp.hpp"

namespace gamepad_maps_test {
namespace {

using engine::ControllerType;
using engine::ScriptedInput;
using Torvane::GameState;
using Torvane::InputSystem::InputController;

class GamepadMapsTest : public testing_support::AppTest {
protected:
    // Has to come before the hub is created: the tests read hub.Player() and its maps, and these
    // exist only once input content is registered.
    GamepadMapsTest() { content::RegisterInput(app()); }

    // The hub, with `gamepads` connected before it starts.
    InputController& Hub(int gamepads) {
        for (int i = 0; i < gamepads; ++i)
            ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        // Steps once so the connections are taken in before the hub exists, then once more after
        // AddComponent so the hub has run a frame before a test uses it.
        app().Step();
        InputController& hub = engine::SceneObject::Create("InputController").AddComponent<InputController>();
        app().Step();
        return hub;
    }
    // Reduces the maps to category ids. Keyboard, mouse and joystick maps of one category collapse
    // into one entry, which appears as soon as one of them is enabled.
    std::set<int32_t> EnabledCategories(const InputController& hub) const {
        std::set<int32_t> categories;
        for (engine::ControllerMap* map : hub.Player()->maps())
            if (map->enabled()) categories.insert(map->categoryId());
        return categories;
    }
};

TEST_F(GamepadMapsTest, WithAGamepadEachStateEnablesExactlyItsCategories) {
    InputController& hub = Hub(1);
    ASSERT_NE(hub.Player(), nullptr);
    EXPECT_TRUE(hub.IsGamepadInput());
    const std::pair<GameState, std::set<int32_t>> cases[] = {
        {GameState::InGame, {0, 24, 2, 19}},        {GameState::InventoryMenu, {3, 5, 2}},
        {GameState::CustomizationColorPicker, {9}}, {GameState::InGameCutscene, {17, 19}},
        {GameState::SelectSlotSave, {4, 16, 3, 2}},
    };
    // The hub is not reset between cases, so each state must also switch off what the previous one
    // left on: going from InGame to InventoryMenu has to drop 0, 24 and 19 and leave exactly 2, 3
    // and 5.
    for (const auto& [state, categories] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        hub.OnChangeGameState(state);
        EXPECT_EQ(EnabledCategories(hub), categories);
    }
}

TEST_F(GamepadMapsTest, WithTouchInputEarlierCategoriesStayEnabled) {
    InputController& hub = Hub(0);
    EXPECT_FALSE(hub.IsGamepadInput());
    // Starts from an empty set, so whatever is enabled at the end comes from the two state changes
    // below.
    hub.Player()->SetAllMapsEnabled(false);
    hub.OnChangeGameState(GameState::InGame);
    hub.OnChangeGameState(GameState::InventoryMenu);
    // Without a gamepad the player holds keyboard and mouse maps only: those of 0, 24 and 19 stay on.
    EXPECT_EQ(EnabledCategories(hub), (std::set<int32_t>{0, 3, 19, 24}));
}

TEST_F(GamepadMapsTest, RebindingSilencesTheMapsOnlyWhileAGamepadIsInUse) {
    InputController& touch = Hub(0);
    touch.Player()->SetAllMapsEnabled(false);
    touch.OnChangeGameState(GameState::InGame);
    // Taken after InGame so that there are enabled maps to lose; with an empty set the comparisons
    // below would hold even if rebinding disabled everything.
    const auto before = EnabledCategories(touch);
    touch.SetRebindingNow(true);
    EXPECT_EQ(EnabledCategories(touch), before);
    touch.SetRebindingNow(false);
    EXPECT_EQ(EnabledCategories(touch), before);

    // The pad arrives while the hub is already running, so the same hub moves from the touch rules
    // to the gamepad rules.
    ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
    app().Step();
    ASSERT_TRUE(touch.IsGamepadInput());
    touch.SetRebindingNow(true);
    EXPECT_TRUE(EnabledCategories(touch).empty());
    touch.SetRebindingNow(false);
    // Ending the rebinding does not bring back the last state's set. InGame was the last state
    // given, yet the result is 2, 3, 12 and 14 instead of 0, 2, 19 and 24.
    EXPECT_EQ(EnabledCategories(touch), (std::set<int32_t>{3, 12, 14, 2}));
}

TEST_F(GamepadMapsTest, ASecondGamepadJoinsPlayerZeroAndReappliesTheStatesMaps) {
    InputController& hub = Hub(1);
    engine::SceneObject::Create("GameManager")
        .AddComponent<Torvane::GameManager>()
        .SetGameState(GameState::PhotoMode);
    // Upsets the enabled set on purpose. PhotoMode's four categories can then reappear only if the
    // arrival of the second pad applies the current state again.
    hub.Player()->SetAllMapsEnabled(true);
    const int32_t second = ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
    app().Step();
    EXPECT_TRUE(hub.Player()->HasJoystick(second));
    EXPECT_EQ(EnabledCategories(hub), (std::set<int32_t>{23, 0, 24, 2}));
}

TEST_F(GamepadMapsTest, ATutorialWindowLeavesOnlyTheGamepadsTutorialMap) {
    InputController& hub = Hub(1);
    hub.OnOpenTutorialWindow();
    // Checks map by map because EnabledCategories() could not tell a keyboard map of category 3,
    // which must be off, from the joystick one, which must be on.
    for (engine::ControllerMap* map : hub.Player()->maps())
        EXPECT_EQ(map->enabled(),
                  map->categoryId() == 3 && map->controllerType() == ControllerType::Joystick);
}

TEST_F(GamepadMapsTest, JumpAndLookBindingsSwitchInEveryMapAndSurviveAMapSwitch) {
    InputController& hub = Hub(1);
    // Both switches are set before the state change, so the checks below also show that changing
    // maps does not turn the bindings on again.
    hub.SetJumpAccess(false);
    hub.LookEnable(false);
    hub.OnChangeGameState(GameState::InGame);
    int jumpBindings = 0;
    for (engine::ControllerMap* map : hub.Player()->maps())
        for (const engine::ActionElementMap& binding : map->bindings()) {
            // The count keeps the loop from passing on maps that hold no jump binding at all.
            // Action 4 is the jump; 31 and 32 are the look actions. Disabled maps are checked as
            // well.
            if (binding.actionId == 4) ++jumpBindings;
            if (binding.actionId == 4 || binding.actionId == 31 || binding.actionId == 32)
                EXPECT_FALSE(binding.enabled);
            else
                EXPECT_TRUE(binding.enabled);
        }
    EXPECT_GE(jumpBindings, 2);  // keyboard and gamepad
}

TEST_F(GamepadMapsTest, ResetKeyboardRestoresTheDefaultBindingsAndSavesThem) {
    InputController& hub = Hub(1);
    hub.SetJumpAccess(false);
    const std::string keyboardKey = std::string(engine::BindingStore::kKeyPrefix) + "Player0/Keyboard";
    // The key must be absent at first, or finding it at the end would not prove that
    // ResetKeyboard() saved anything.
    ASSERT_FALSE(engine::CurrentPreferences().HasKey(keyboardKey));
    hub.gameObject().GetComponent<Torvane::InputSystem::InputMappingGamepadSupport>()->ResetKeyboard();
    // Goes through the maps of all devices, so the jump bindings switched off above must be
    // enabled again on the gamepad too, not just on the keyboard.
    for (engine::ControllerMap* map : hub.Player()->maps())
        for (const engine::ActionElementMap& binding : map->bindings()) EXPECT_TRUE(binding.enabled);
    EXPECT_TRUE(engine::CurrentPreferences().HasKey(keyboardKey));
}

TEST_F(GamepadMapsTest, TheUiCancelActionReadsFromThePlayer) {
    InputController& hub = Hub(1);
    hub.OnChangeGameState(GameState::Pause);
    ScriptedInput::SetGamepadButton(hub.Player()->joysticks().front(), engine::GamepadButton::East, true);
    app().Step();
    EXPECT_TRUE(hub.IsUiCancelDown());
    // The button is never released, so the false answer in this second frame shows that the query
    // reports the moment of the press and not the hold.
    app().Step();
    EXPECT_FALSE(hub.IsUiCancelDown());
}

}  // namespace
}  // namespace gamepad_maps_test
