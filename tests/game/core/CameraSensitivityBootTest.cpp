/*
 * Boots the game, sets the look sensitivity through the settings window and checks that the axis
 * the cameras read is the device's mouse axis times the value held by the input bridge.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.hpp"
#include "engine/input/CameraInputBridge.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "game/core/settings/SettingsWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "tests/game/core/BootedGameTest.hpp"

namespace core_test {
namespace {

class CameraSensitivityBootTest : public BootedGameTest {};

TEST_F(CameraSensitivityBootTest, TheLookSensitivityScalesTheMouseLookTheCamerasRead) {
    Boot();
    BaseUIManager* ui = BaseUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->SettingsWindow);
    ui->SettingsWindow->UpdateSens(0.4f);
    EXPECT_FLOAT_EQ(engine::CameraInputBridge::Current().absoluteAxisSensitivity(), 12.0f);

    // Two moves are needed: the first step puts the pointer at x 100, the second sees it at 110, a
    // sideways change of 10 with y unchanged.
    engine::ScriptedInput::MoveMouse({100.0f, 100.0f});
    app().Step();
    engine::ScriptedInput::MoveMouse({110.0f, 100.0f});
    app().Step();
    const float device = engine::Input::GetAxis("Mouse X");
    ASSERT_NE(device, 0.0f);
    EXPECT_FLOAT_EQ(engine::CameraAxisInput::Current().getAxis("Mouse X"), device * 12.0f);
}

}  // namespace
}  // namespace core_test
