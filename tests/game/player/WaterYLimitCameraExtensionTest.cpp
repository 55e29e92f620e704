/*
 * Checks that a camera following a target is lifted to the water height when the target is lower,
 * and otherwise left at the target's height. Each case builds its own target and camera and
 * updates the camera state by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/player/camera/WaterYLimitCameraExtension.hpp"
#include "tests/support/TestApp.hpp"

namespace player_test {
namespace {

using WaterYLimitCameraExtensionTest = testing_support::AppTest;

TEST_F(WaterYLimitCameraExtensionTest, TheCameraNeverGoesBelowTheWaterHeight) {
    const struct {
        float targetHeight;
        float waterHeight;
        float cameraHeight;
    } cases[]{{-5.0f, 1.0f, 1.0f}, {3.0f, 1.0f, 3.0f}, {0.0f, 2.5f, 2.5f}, {1.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetHeight);
        engine::SceneObject& target = engine::SceneObject::Create("Target");
        target.transform().SetPosition({2.0f, c.targetHeight, 0.0f});
        engine::SceneObject& object = engine::SceneObject::Create("Camera");
        engine::VirtualCamera& camera = object.AddComponent<engine::VirtualCamera>();
        // The follow target and the extension are both set before the single update that the
        // checks read.
        camera.SetFollow(&target.transform());
        auto& extension = object.AddComponent<WaterYLimitCameraExtension>();
        extension.waterLevel.y = c.waterHeight;
        camera.UpdateCameraState(1.0f / 30.0f);
        EXPECT_FLOAT_EQ(object.transform().position().y, c.cameraHeight);
        EXPECT_FLOAT_EQ(object.transform().position().x, 2.0f) << "only the height is corrected";
        // ConfinePoint returns the correction, not a position: a target at -5 with water at 1
        // gives 1 - (-5) = 6, and one already at 3 gives 0.
        EXPECT_FLOAT_EQ(extension.ConfinePoint({0.0f, c.targetHeight, 0.0f}).y,
                        c.cameraHeight - c.targetHeight);
    }
}

}  // namespace
}  // namespace player_test
