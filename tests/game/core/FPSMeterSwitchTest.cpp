/*
 * Checks that creating a game manager turns on an FPS meter already in the scene, and that a
 * manager in a scene without a meter still starts.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/utils/debug/FPSMeterContoller.hpp"
#include "tests/support/TestApp.hpp"

namespace fps_meter_switch_test {
namespace {

class FPSMeterSwitchTest : public testing_support::AppTest {};

TEST_F(FPSMeterSwitchTest, ACreatedGameManagerSwitchesTheMeterOn) {
    FPSMeterContoller& meter = engine::SceneObject::Create("FPSMeter").AddComponent<FPSMeterContoller>();
    // The meter must be off beforehand, or the check after the manager's creation would prove
    // nothing.
    ASSERT_FALSE(meter.isActive);
    engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    EXPECT_TRUE(meter.isActive);
}

TEST_F(FPSMeterSwitchTest, AGameManagerWithoutAMeterStartsAllTheSame) {
    const Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    // One frame is run as well, so trouble after creation would show too.
    app().Step();
    EXPECT_EQ(manager.gameState(), Torvane::GameState::None);
}

}  // namespace
}  // namespace fps_meter_switch_test
