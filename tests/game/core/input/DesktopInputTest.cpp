/*
 * Feeds scripted keys, mouse, touches and a gamepad through the game's own input configuration and
 * checks the snapshot that the input hub offers to gameplay. Events are queued between frames and
 * take effect at the next step, so each test alternates between scripting and stepping, and the
 * exact frame of each check matters. Edge flags last one frame, held flags last as long as the
 * press, and the hub also keeps track of which device acted last.
 */
#include <gtest/gtest.h>

#include "content/input/InputContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/input/VirtualInput.hpp"
#include "game/core/input/InputController.hpp"
#include "tests/support/TestApp.hpp"

namespace desktop_input_test {
namespace {

using engine::KeyCode;
using engine::ScriptedInput;
using Torvane::InputSystem::InputController;
using Torvane::InputSystem::InputControllerModel;
using Torvane::InputSystem::InputDevice;

// The hub over the game's own input configuration, read by keyboard, mouse and gamepad.
class DesktopInputTest : public testing_support::AppTest {
protected:
    DesktopInputTest() {
        // The configuration is registered before the hub is created, so the bindings exist when it
        // starts up; the step then gives it a first frame without any input.
        content::RegisterInput(app());
        hub = &engine::SceneObject::Create("InputController").AddComponent<InputController>();
        app().Step();
    }
    const InputControllerModel& Input() const { return hub->Input(); }

    InputController* hub = nullptr;
};

// A key as content binds it and the flags it drives: down the frame after the press, held while
// pressed (when the flag exists), up the frame after the release.
struct KeyCase {
    KeyCode key;
    // Pointers to members let one loop read a different flag for each key. A null pointer marks an
    // edge that has no flag for that key.
    bool InputControllerModel::*down;
    bool InputControllerModel::*held;
    bool InputControllerModel::*up;
};

TEST_F(DesktopInputTest, BoundKeysDriveTheirFlagsWithTheActionsEdges) {
    using M = InputControllerModel;
    const KeyCase cases[] = {
        {KeyCode::Space, &M::jumpDown, &M::jump, nullptr},
        {KeyCode::Tab, &M::inventoryMenuDown, nullptr, &M::inventoryMenuUp},
        {KeyCode::C, &M::craftMenuDown, nullptr, &M::craftMenuUp},
        {KeyCode::B, &M::buildMenuDown, nullptr, &M::buildMenuUp},
        {KeyCode::Escape, nullptr, &M::escape, &M::escapeUp},
        {KeyCode::Q, &M::cancelActionDown, nullptr, &M::cancelActionUp},
        {KeyCode::H, &M::hookDown, &M::hook, &M::hookUp},
        {KeyCode::F, &M::eatDown, nullptr, &M::eatUp},
        {KeyCode::Z, &M::rotateLeftDown, &M::rotateLeft, nullptr},
        {KeyCode::Alpha1, &M::quickBar1, nullptr, nullptr},
        {KeyCode::Alpha0, &M::quickBar0, nullptr, nullptr},
    };
    // Flags a case does not have are not checked.
    const auto expect = [this](bool M::*flag, bool value, const char* when) {
        // Reading through a null member pointer is undefined, so this test must come before the
        // comparison.
        if (!flag) return;
        EXPECT_EQ(Input().*flag, value) << when;
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(engine::KeyCodeName(c.key));
        ScriptedInput::PressKey(c.key);
        app().Step();
        expect(c.down, true, "pressed");
        expect(c.held, true, "pressed");
        expect(c.up, false, "pressed");
        // The key is still down in this second frame: the down flag has to fall while the held
        // flag stays.
        app().Step();
        expect(c.down, false, "one frame only");
        expect(c.held, true, "held");
        ScriptedInput::ReleaseKey(c.key);
        app().Step();
        expect(c.held, false, "released");
        expect(c.up, true, "released");
        // One more frame lets the release edge pass, so the next key starts from a clean snapshot.
        app().Step();
    }
}

TEST_F(DesktopInputTest, AKeyTappedBetweenTwoFramesGoesDownThenUpAsALongerPressDoes) {
    // Press and release both happen before any frame runs. The tap is spread over two frames: the
    // first shows down and held, the second shows up, and the third shows neither, so gameplay
    // cannot miss it.
    ScriptedInput::PressKey(KeyCode::Tab);
    ScriptedInput::ReleaseKey(KeyCode::Tab);
    ScriptedInput::PressKey(KeyCode::H);
    ScriptedInput::ReleaseKey(KeyCode::H);
    app().Step();
    EXPECT_TRUE(Input().inventoryMenuDown);
    EXPECT_FALSE(Input().inventoryMenuUp) << "not both edges in one frame";
    EXPECT_TRUE(Input().hook);
    app().Step();
    EXPECT_FALSE(Input().inventoryMenuDown);
    EXPECT_TRUE(Input().inventoryMenuUp);
    EXPECT_FALSE(Input().hook);
    EXPECT_TRUE(Input().hookUp);
    app().Step();
    EXPECT_FALSE(Input().inventoryMenuUp);
}

TEST_F(DesktopInputTest, KeysMoveAndRunAndTheMouseButtonsAct) {
    ScriptedInput::PressKey(KeyCode::W);
    ScriptedInput::PressKey(KeyCode::A);
    ScriptedInput::PressKey(KeyCode::LeftShift);
    ScriptedInput::PressMouse(0);
    app().Step();
    EXPECT_FLOAT_EQ(Input().moveVertical, 1.0f);
    // A pulls towards the negative side of the horizontal axis and W towards the positive side of
    // the vertical one.
    EXPECT_FLOAT_EQ(Input().moveHorizontal, -1.0f);
    EXPECT_TRUE(Input().sprintPressed);
    EXPECT_TRUE(Input().actionDown);
    EXPECT_TRUE(Input().hookDown) << "the left button also throws the hook";
    ScriptedInput::ReleaseKey(KeyCode::W);
    ScriptedInput::ReleaseKey(KeyCode::A);
    ScriptedInput::ReleaseKey(KeyCode::LeftShift);
    ScriptedInput::ReleaseMouse(0);
    // The left button's release and the right button's press fall into the same frame, and each
    // must raise its own flags there.
    ScriptedInput::PressMouse(1);
    app().Step();
    EXPECT_FLOAT_EQ(Input().moveVertical, 0.0f);
    EXPECT_FALSE(Input().sprintPressed);
    EXPECT_TRUE(Input().actionUp);
    EXPECT_TRUE(Input().shootUp);
    EXPECT_TRUE(Input().blockDown);
}

TEST_F(DesktopInputTest, MouseMotionLooksOnlyWhileThePointerIsCaptured) {
    ScriptedInput::MoveMouse({400.0f, 300.0f});
    app().Step();
    // The pointer travels 50 to the right and 20 down in value, the same motion that is fed in
    // below once the pointer is captured; only the lock state makes the difference.
    ScriptedInput::MoveMouse({450.0f, 280.0f});
    app().Step();
    EXPECT_FLOAT_EQ(Input().mouseX, 0.0f) << "a free pointer points, it does not look";

    engine::Input::SetCursorLockState(engine::CursorLockMode::Locked);
    // The motion goes straight to the mouse, tagged with the current frame, since a captured
    // pointer has no position to move. The expected values are the pixels times the mouse's own
    // scale.
    engine::InputDevices::Current().mouse.AddMotion({50.0f, -20.0f}, engine::Input::frame());
    app().Step();
    EXPECT_FLOAT_EQ(Input().mouseX, 50.0f * engine::Mouse::kAxisUnitsPerPixel);
    EXPECT_FLOAT_EQ(Input().mouseY, -20.0f * engine::Mouse::kAxisUnitsPerPixel);
    app().Step();
    EXPECT_FLOAT_EQ(Input().mouseX, 0.0f) << "motion counts in its own frame";
}

// The virtual stick and the key drive different axes in one frame, so the half deflection and the
// full key press must both survive in the same snapshot.
TEST_F(DesktopInputTest, TheOnScreenControlsKeepWorkingBesideTheKeyboard) {
    const auto stick = engine::VirtualInput::Current().RegisterAxis("Horizontal");
    stick->Update(0.5f);
    engine::VirtualInput::Current().PressButton("Action");
    ScriptedInput::PressKey(KeyCode::W);
    app().Step();
    EXPECT_FLOAT_EQ(Input().moveHorizontal, 0.5f);
    EXPECT_FLOAT_EQ(Input().moveVertical, 1.0f);
    EXPECT_TRUE(Input().actionDown);
}

TEST_F(DesktopInputTest, AGamepadMovesAndLooksThroughItsMaps) {
    const int32_t pad = ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
    // The pad gets a frame to be connected before its axes are set.
    app().Step();
    ScriptedInput::SetGamepadAxis(pad, engine::GamepadAxis::LeftStickY, 0.8f);
    ScriptedInput::SetGamepadAxis(pad, engine::GamepadAxis::RightStickX, 0.6f);
    ScriptedInput::SetGamepadButton(pad, engine::GamepadButton::South, true);
    app().Step();
    EXPECT_EQ(hub->DeviceInUse(), InputDevice::Gamepad);
    // Only a lower bound is checked, so the test does not tie itself to how the maps shape a
    // deflection of 0.8.
    EXPECT_GT(Input().moveVertical, 0.5f);
    EXPECT_GT(Input().mouseX, 0.0f) << "the stick looks with a free pointer";
    EXPECT_TRUE(Input().jumpDown);
}

TEST_F(DesktopInputTest, TheDeviceInUseIsTheOneThatActedLast) {
    EXPECT_EQ(hub->DeviceInUse(), InputDevice::Touch) << "before anything acts";
    // W is never released in this test. That is what lets the later checks show that only new
    // activity, not a key being held, changes the device.
    ScriptedInput::PressKey(KeyCode::W);
    app().Step();
    EXPECT_EQ(hub->DeviceInUse(), InputDevice::KeyboardMouse);
    ScriptedInput::BeginTouch(0, {100.0f, 100.0f});
    app().Step();
    EXPECT_EQ(hub->DeviceInUse(), InputDevice::Touch) << "a held key is no new activity";
    ScriptedInput::EndTouch(0);
    ScriptedInput::MoveMouse({300.0f, 200.0f});
    app().Step();
    EXPECT_EQ(hub->DeviceInUse(), InputDevice::KeyboardMouse);
    // The mouse press and a touch at the same point arrive in one frame, as when the mouse plays
    // the finger; the mouse must win.
    ScriptedInput::PressMouse(0);
    ScriptedInput::BeginTouch(0, {300.0f, 200.0f});
    app().Step();
    EXPECT_EQ(hub->DeviceInUse(), InputDevice::KeyboardMouse) << "the mouse standing in for a finger";
}

}  // namespace
}  // namespace desktop_input_test
