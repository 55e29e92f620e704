/*
 * Pins the values a default-constructed GameplayConst holds, so a changed default has to be
 * changed here as well.
 */
#include <gtest/gtest.h>

#include "game/utils/assets/GameplayConst.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class GameplayConstTest : public testing_support::AppTest {};

TEST_F(GameplayConstTest, ANewInstanceCarriesTheBuiltInDefaults) {
    const GameplayConst values;
    EXPECT_FLOAT_EQ(values.longPressDelay, 0.5f);
    EXPECT_FLOAT_EQ(values.longPressDuration, 1.0f);
    EXPECT_FLOAT_EQ(values.wetTimerTotal, 355.0f);
    EXPECT_FLOAT_EQ(values.fireplaceTimeForFood, 90.0f);
    EXPECT_FLOAT_EQ(values.zipArrivalThreshold, 0.4f);
    EXPECT_EQ(values.playerPositionTPS, engine::Vector3(0.02f, -1.13f, -0.204f));
    EXPECT_EQ(values.torchFatColor, engine::Color{});
    EXPECT_TRUE(values.aquariumFishes.empty());
    // With no sprite assigned the lookup gives null instead of failing.
    EXPECT_EQ(values.GetSpriteCurrency(false), nullptr);
}

}  // namespace
