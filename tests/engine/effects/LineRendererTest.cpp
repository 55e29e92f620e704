/*
 * Checks the points, widths and bounds of a line, and how a trail gathers and drops points as
 * frames pass. Line tests set values and read them back at once, while the trail test has to step
 * the app, because points are recorded and aged per frame.
 */
#include "engine/effects/LineRenderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/effects/TrailRenderer.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Vector3;

class LineRendererTest : public testing_support::AppTest {
protected:
    engine::LineRenderer& line = engine::SceneObject::Create("rope").AddComponent<engine::LineRenderer>();
};

TEST_F(LineRendererTest, PositionsKeepTheirCount) {
    line.SetPositionCount(3);
    // The count rules: the fourth point is dropped here, and the shorter list further down
    // replaces just the first.
    line.SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), (Vector3{3, 0, 0}));
    line.SetPositions({{9, 0, 0}});
    EXPECT_EQ(line.GetPositions(), (std::vector<Vector3>{{9, 0, 0}, {2, 0, 0}, {3, 0, 0}}));

    line.SetPositionCount(2);
    // With two points the valid indices are 0 and 1. A bad write is logged and changes nothing, a
    // bad read gives zero.
    line.SetPosition(2, {5, 5, 5});
    EXPECT_EQ(line.GetPosition(-1), Vector3{0.0f});
    line.SetPositionCount(-1);
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_TRUE(log().Contains("outside the 2 points", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("cannot be negative", engine::LogLevel::Error));
}

TEST_F(LineRendererTest, BoundsHoldThePointsAndTheWidth) {
    line.SetPositions({{0, 0, 0}, {4, 0, 0}});
    line.SetStartWidth(0.13f);
    line.SetEndWidth(0.13f);
    line.SetWidthMultiplier(2.0f);
    EXPECT_EQ(line.bounds().center, (Vector3{2, 0, 0}));
    // The full width is 0.13 * 2 = 0.26, and half of it lies on each side.
    EXPECT_NEAR(line.bounds().extents.y, 0.13f, 1e-6f);

    line.transform().SetPosition({0, 10, 0});
    // The points now count from the object, so its height of 10 moves the centre.
    line.SetUseWorldSpace(false);
    EXPECT_EQ(line.bounds().center, (Vector3{2, 10, 0}));
}

TEST_F(LineRendererTest, TrailRecordsRecentPositions) {
    app().SetFrameDeltaTime(0.1f);
    auto& trail = engine::SceneObject::Create("arrow").AddComponent<engine::TrailRenderer>();
    // Steps of 0.1 give the four points ages of 0.3, 0.2, 0.1 and 0 after the loop; the first is
    // past 0.25 and gone.
    trail.SetTime(0.25f);
    for (int i = 1; i <= 4; ++i) {
        trail.transform().SetPosition({static_cast<float>(i), 0, 0});
        app().Step();
    }
    EXPECT_EQ(trail.GetPositions(), (std::vector<Vector3>{{2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));

    app().Step();  // standing still adds nothing
    EXPECT_EQ(trail.positionCount(), 2);
    // Switching off stops new points, but old ones keep ageing: (3, 0, 0) expires and (8, 0, 0) is
    // not added.
    trail.SetEmitting(false);
    trail.transform().SetPosition({8, 0, 0});
    app().Step();
    EXPECT_EQ(trail.GetPositions(), (std::vector<Vector3>{{4, 0, 0}}));
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
