/*
 * Compares the shared table of shader property ids with the ids the shader layer gives for the
 * same names, and checks that repeated access returns the same table.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.hpp"
#include "game/utils/generated/z_ShaderPropId.hpp"
#include "tests/support/TestApp.hpp"

namespace {

class ShaderPropIdTest : public testing_support::AppTest {};

TEST_F(ShaderPropIdTest, HoldsTheAppsIdOfEachName) {
    const z_ShaderPropId& ids = z_ShaderPropId::Current();
    EXPECT_EQ(ids._Color, engine::Shader::PropertyToID("_Color"));
    EXPECT_EQ(ids._SplatMetallic8, engine::Shader::PropertyToID("_SplatMetallic8"));
    EXPECT_NE(ids._MainTex, ids._Color);
    EXPECT_EQ(&z_ShaderPropId::Current(), &ids);
}

}  // namespace
