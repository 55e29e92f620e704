#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.hpp"
#include "engine/input/CameraInputBridge.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::CameraInputBridge;
using engine::Input;
using engine::ScriptedInput;

class CameraInputBridgeTest : public testing_support::AppTest {
protected:
    // A frame in which the mouse moved right and D is held.
    void MoveAndHold() {
        ScriptedInput::MoveMouse({100.0f, 100.0f});
        app().Step();
        ScriptedInput::MoveMouse({120.0f, 90.0f});
        ScriptedInput::PressKey(engine::KeyCode::D);
        app().Step();
    }
};

TEST_F(CameraInputBridgeTest, TheCamerasSeeMouseMotionScaledAndOtherAxesAsTheyAre) {
    CameraInputBridge& bridge = CameraInputBridge::Current();
    bridge.Install();
    bridge.SetAbsoluteAxisSensitivity(12.0f);
    MoveAndHold();
    const auto& cameraAxis = engine::CameraAxisInput::Current().getAxis;
    ASSERT_NE(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(cameraAxis("Mouse X"), Input::GetAxis("Mouse X") * 12.0f);
    EXPECT_FLOAT_EQ(cameraAxis("Mouse Y"), Input::GetAxis("Mouse Y") * 12.0f);
    EXPECT_FLOAT_EQ(cameraAxis("Horizontal"), 1.0f);
}

TEST_F(CameraInputBridgeTest, OnlyTheMouseMotionAxesAreAbsolute) {
    EXPECT_TRUE(CameraInputBridge::IsAbsoluteAxis("Mouse X"));
    EXPECT_TRUE(CameraInputBridge::IsAbsoluteAxis("Mouse Y"));
    EXPECT_FALSE(CameraInputBridge::IsAbsoluteAxis("Mouse ScrollWheel"));
    EXPECT_FALSE(CameraInputBridge::IsAbsoluteAxis("Vertical"));
    EXPECT_FLOAT_EQ(CameraInputBridge::Current().absoluteAxisSensitivity(), 1.0f);
}

}  // namespace
