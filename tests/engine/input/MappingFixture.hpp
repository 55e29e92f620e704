/*
 * Builds a small input configuration and a test base class that installs it in the current
 * InputManager. TestConfig ties three actions to keyboard, mouse and joystick maps, split between
 * a default and a UI category so that a test can switch one off without the other. Tests derive
 * from MappingTest, script their input, step the app and then read actions through player().
 */
#pragma once

#include "engine/input/InputManager.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "tests/support/TestApp.hpp"

namespace mapping_test {

inline constexpr int32_t kMove = 0;
inline constexpr int32_t kJump = 4;
inline constexpr int32_t kSubmit = 35;
inline constexpr int32_t kDefaultCategory = 0;
inline constexpr int32_t kUiCategory = 3;
inline constexpr int32_t kSouth = 6;  // first gamepad button element, after the six axes
inline constexpr const char* kPadGuid = "d74a350e-fe8b-4e9e-bbcd-efff16d34115";

// The element id is the key code's own number and the name comes from KeyCodeName, which is the
// name that glyph entries and the rebinding tests compare against, such as "Space".
inline engine::ActionElementMap Key(int32_t action, engine::KeyCode key,
                                    engine::Pole pole = engine::Pole::Positive) {
    engine::ActionElementMap b;
    b.actionId = action;
    b.elementIdentifierId = static_cast<int32_t>(key);
    b.elementIdentifierName = std::string(engine::KeyCodeName(key));
    b.axisContribution = pole;
    return b;
}

// Movement, jump and submit on the keyboard; submit and the left stick on gamepads.
inline engine::InputConfig TestConfig() {
    using namespace engine;
    InputConfig config;
    config.actions = {{kMove, "MoveVertical", InputActionType::Axis, "Move", "Forward", "Backward", 0, true},
                      {kJump, "Jump", InputActionType::Button, "Jump", "", "", 0, true},
                      {kSubmit, "UISubmit", InputActionType::Button, "Submit", "", "", 1, false}};
    config.mapCategories = {{kDefaultCategory, "Default", "Default"}, {kUiCategory, "UI", "Interface"}};
    config.actionCategories = {{0, "Default", "Default"}, {1, "UI", "Interface"}};
    // W and S share one action with opposite poles, so W alone reads 1 and S alone -1.
    ControllerMapData keyboard{
        ControllerType::Keyboard,
        kDefaultCategory,
        0,
        true,
        {Key(kJump, KeyCode::Space), Key(kMove, KeyCode::W), Key(kMove, KeyCode::S, Pole::Negative)}};
    ControllerMapData keyboardUi{
        ControllerType::Keyboard, kUiCategory, 0, true, {Key(kSubmit, KeyCode::Return)}};
    ActionElementMap padSubmit;
    padSubmit.actionId = kSubmit;
    padSubmit.elementIdentifierId = kSouth;
    padSubmit.elementIdentifierName = "Action Bottom";
    // Element 1 lies among the six axes that come before the buttons, so the type has to be set to
    // Axis here.
    ActionElementMap padMove;
    padMove.actionId = kMove;
    padMove.elementIdentifierId = 1;
    padMove.elementIdentifierName = "Left Stick Y";
    padMove.elementType = ElementType::Axis;
    ControllerMapData pad{ControllerType::Joystick, kUiCategory, 0, true, {padSubmit}};
    ControllerMapData padMoves{ControllerType::Joystick, kDefaultCategory, 0, true, {padMove}};
    // Has no bindings, but the map must exist so that a test can look it up and bind a mouse axis
    // to it.
    ControllerMapData mouse{ControllerType::Mouse, kDefaultCategory, 0, true, {}};
    config.defaultMaps = {keyboard, keyboardUi, mouse, pad, padMoves};
    return config;
}

class MappingTest : public testing_support::AppTest {
protected:
    explicit MappingTest(int players = 1) {
        // 1/8 s is exact in binary, so sums of frames carry no rounding: 4 frames are exactly 0.5
        // s.
        app().SetFrameDeltaTime(0.125f);
        manager().Configure(TestConfig(), players);
    }
    // Asks for the current manager on each call, so it follows whichever app is current.
    engine::InputManager& manager() { return engine::InputManager::Current(); }
    // The id must be one of the configured players, because the pointer is dereferenced at once.
    engine::InputPlayer& player(int id = 0) { return *manager().GetPlayer(id); }
};

}  // namespace mapping_test
