#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Physics.hpp"
#include "game/utils/extensions/z_Utils.hpp"
#include "tests/support/TestApp.hpp"

using engine::Vector3;

namespace {

struct SizeCase {
    float bytes;
    const char* expected;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.bytes << " bytes";
}

class SizeTexts : public testing::TestWithParam<SizeCase> {};

TEST_P(SizeTexts, ScaleByThousandTwentyFour) {
    EXPECT_EQ(z_Utils::SizeToHuman(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SizeTexts,
                         testing::Values(SizeCase{0, "0 B"}, SizeCase{1023, "1023 B"},
                                         SizeCase{1536, "1.5 KB"}, SizeCase{1048576, "1 MB"},
                                         SizeCase{1.2e15f, "1091.39 TB"}));

TEST(UtilsGeometryTest, NearestPointOnASegment) {
    const Vector3 origin{0, 0, 0}, end{10, 0, 0};
    EXPECT_EQ(z_Utils::FindNearestPointOnLine(origin, end, {4, 3, 0}), Vector3(4, 0, 0));
    EXPECT_EQ(z_Utils::FindNearestPointOnLine(origin, end, {15, 1, 0}), end);
    EXPECT_EQ(z_Utils::FindNearestPointOnLine(origin, end, {-5, 1, 0}), origin);
    EXPECT_EQ(z_Utils::FindNearestPointOnLine(end, end, {3, 3, 3}), end);
}

TEST(UtilsGeometryTest, ClampMagnitudeBetweenBounds) {
    EXPECT_EQ(z_Utils::ClampMagnitude(engine::vec3::zero, 1, 2), engine::vec3::zero);
    EXPECT_EQ(z_Utils::ClampMagnitude({0, 5, 0}, 1, 2), Vector3(0, 2, 0));
    EXPECT_EQ(z_Utils::ClampMagnitude({0, 0.5f, 0}, 1, 2), Vector3(0, 1, 0));
    EXPECT_EQ(z_Utils::ClampMagnitude({0, 1.5f, 0}, 1, 2), Vector3(0, 1.5f, 0));
}

class UtilsAppTest : public testing_support::AppTest {};

TEST_F(UtilsAppTest, LayerCollisionMaskFollowsThePhysicsSettings) {
    EXPECT_EQ(z_Utils::GetLayerCollisionMask(0).value, -1);
    engine::Physics::IgnoreLayerCollision(8, 3);
    EXPECT_EQ(z_Utils::GetLayerCollisionMask(8).value, ~(1 << 3));
    EXPECT_EQ(z_Utils::GetLayerCollisionMask(3).value, ~(1 << 8));
}

TEST_F(UtilsAppTest, AnimatedDotsFollowRealTime) {
    app().SetFrameDeltaTime(1.0f / 6.0f);
    std::vector<std::string> dots;
    for (int i = 0; i < 5; ++i) {
        dots.push_back(z_Utils::GetAnimatedThreeDots());
        app().Step(2);  // a third of a second
    }
    EXPECT_THAT(dots, testing::ElementsAre("", ".", "..", "...", ""));
}

TEST_F(UtilsAppTest, StopwatchLinesAndRestart) {
    z_Utils::DebugTimeStart();
    z_Utils::DebugTimeStep("settings");
    z_Utils::DebugTimeEnd("boot");
    EXPECT_TRUE(log().Contains("Step debug time | settings | "));
    EXPECT_TRUE(log().Contains("End debug time | boot | "));
    EXPECT_EQ(z_Utils::stopwatch().startTime, z_Utils::stopwatch().startStepTime);  // restarted
}

}  // namespace
