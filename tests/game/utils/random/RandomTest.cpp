/*
 * Checks that random rotations about y leave the up axis alone and that z_RandomSeed seeds the
 * app's shared generator when it starts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "game/utils/random/z_Random.hpp"
#include "game/utils/random/z_RandomSeed.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class RandomTest : public testing_support::AppTest {};

TEST_F(RandomTest, RotationYKeepsUpUp) {
    for (int i = 0; i < 20; ++i) {
        const engine::Vector3 up = z_Random::RotationY() * engine::vec3::up;
        EXPECT_NEAR(up.y, 1.0f, 1e-5f);
    }
}

TEST_F(RandomTest, ASetSeedRepeatsTheDrawsAndADrawnSeedIsKept) {
    engine::SceneObject::Create("Seed").AddComponent<z_RandomSeed>();  // draws and keeps a seed
    auto& fixed = engine::SceneObject::Create("Fixed");
    // Held inactive until seed is 42; a component started with seed 0 draws one of its own.
    fixed.SetActive(false);
    auto& seed = fixed.AddComponent<z_RandomSeed>();
    seed.seed = 42;
    fixed.SetActive(true);
    const uint32_t first = app().random().NextUInt();

    // A fresh generator with the same seed must give the same first number, so nothing may draw
    // between activation and NextUInt.
    engine::Random expected(42);
    EXPECT_EQ(first, expected.NextUInt());
    EXPECT_NE(engine::SceneObject::Create("Drawn").AddComponent<z_RandomSeed>().seed, 0);
}

}  // namespace
