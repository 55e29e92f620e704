#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;
using engine::Vector2;

class DevicesTest : public testing_support::AppTest {};

TEST_F(DevicesTest, AKeyPressShowsFromTheNextFrameWithOneFrameEdges) {
    ScriptedInput::PressKey(KeyCode::Space);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    app().Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    app().Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    ScriptedInput::ReleaseKey(KeyCode::Space);
    app().Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(DevicesTest, ATapBetweenFramesGivesBothEdgesAndNoHold) {
    ScriptedInput::PressKey(KeyCode::E);
    ScriptedInput::ReleaseKey(KeyCode::E);
    app().Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::E));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::E));
    EXPECT_FALSE(Input::GetKey(KeyCode::E));
}

TEST_F(DevicesTest, MotionScrollAndTypingCountForOneFrame) {
    ScriptedInput::MoveMouse({100.0f, 50.0f});
    app().Step();
    ScriptedInput::MoveMouse({110.0f, 40.0f});
    ScriptedInput::MoveMouse({130.0f, 40.0f});
    ScriptedInput::Scroll({0.0f, 2.0f});
    ScriptedInput::Type("h");
    ScriptedInput::Type("é");
    EXPECT_EQ(Input::mousePosition(), Vector2(100.0f, 50.0f));
    app().Step();
    EXPECT_EQ(Input::mousePosition(), Vector2(130.0f, 40.0f));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 30.0f * engine::Mouse::kAxisUnitsPerPixel);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -10.0f * engine::Mouse::kAxisUnitsPerPixel);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 2.0f));
    EXPECT_EQ(Input::inputString(), "hé");
    app().Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(DevicesTest, MouseKeysReadTheMouseButtons) {
    ScriptedInput::PressMouse(1);
    app().Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(99));
}

TEST_F(DevicesTest, TouchesGoThroughTheirPhases) {
    ScriptedInput::BeginTouch(3, {10.0f, 10.0f});
    app().Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Began);
    ScriptedInput::MoveTouch(3, {15.0f, 10.0f});
    app().Step();
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vector2(5.0f, 0.0f));
    app().Step();
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Stationary);
    ScriptedInput::EndTouch(3);
    app().Step();
    EXPECT_EQ(Input::touches()[0].phase, engine::TouchPhase::Ended);
    app().Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DevicesTest, GamepadsKeepTheirStateAndAnnounceConnections) {
    auto& pads = engine::InputDevices::Current().gamepads;
    std::vector<std::string> seen;
    pads.connectedEvent().Subscribe([&](const engine::Gamepad& p) { seen.push_back("+" + p.name); });
    pads.disconnectedEvent().Subscribe([&](const engine::Gamepad& p) { seen.push_back("-" + p.name); });
    const int32_t id = ScriptedInput::ConnectGamepad("Pad", "guid-1");
    ScriptedInput::SetGamepadAxis(id, engine::GamepadAxis::LeftStickX, 3.0f);
    ScriptedInput::SetGamepadButton(id, engine::GamepadButton::South, true);
    app().Step();
    const engine::Gamepad* pad = pads.Find(id);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->axis(engine::GamepadAxis::LeftStickX).At(Input::frame()), 1.0f);
    EXPECT_TRUE(pad->button(engine::GamepadButton::South).Down(Input::frame()));
    ScriptedInput::DisconnectGamepad(id);
    ScriptedInput::DisconnectGamepad(id);
    EXPECT_TRUE(pads.Connected().empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"+Pad", "-Pad"}));
}

}  // namespace
