/*
 * Checks the probe positions that an ambience component computes around a player, for the first
 * ring and the start of the second.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "game/world/ambience/PlayWaterAmbient.hpp"
#include "tests/support/TestApp.hpp"

namespace world_test {
namespace {

using engine::Vector3;

TEST(WaterAmbientTest, OneRingOfSpacingTwoProbesTwoUnitsAroundThePlayerAtItsHeight) {
    testing_support::TempFolder folder;
    engine::App app(testing_support::TestAppOptions(folder.path()));
    app.MakeCurrent();
    auto& water = engine::SceneObject::Create("Ambience").AddComponent<Torvane::SFX::PlayWaterAmbient>();
    const Vector3 player{10.0f, 0.4f, -3.0f};
    const auto points = water.RingPoints(player, engine::vec3::right, engine::vec3::forward, 1);
    // Order counts, because points are compared by index: right axis, forward axis, then corners.
    // Corners are 2 off on both axes, so the ring is a square.
    const Vector3 expected[] = {{8, 1.7f, -3}, {12, 1.7f, -3}, {10, 1.7f, -1}, {10, 1.7f, -5},
                                {8, 1.7f, -1}, {12, 1.7f, -5}, {8, 1.7f, -5},  {12, 1.7f, -1}};
    for (size_t i = 0; i < points.size(); ++i)
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(points[i][axis], expected[i][axis], 1e-5f) << i;
    const auto second = water.RingPoints(player, engine::vec3::right, engine::vec3::forward, 2);
    // The first point lies against the right axis: 10 - 2 * 2 = 6.
    EXPECT_NEAR(second[0].x, 6.0f, 1e-5f) << "ring k stands k spacings out";
}

}  // namespace
}  // namespace world_test
