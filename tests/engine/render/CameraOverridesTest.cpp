/*
 * Checks the settings a camera can carry on top of its own: a culling matrix and a replacement
 * shader. Both follow the same course: the camera's normal answer, the changed answer once the
 * override is set, and the normal answer again after the reset. Culling is observed through a cube
 * that the plain view just misses.
 */
#include "engine/render/CameraOverrides.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RendererVisibility.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Vector3;

// A unit cube just above the view of a camera at the origin looking along +z: outside its 60° vertical view.
class CameraOverridesTest : public testing_support::AppTest {
protected:
    CameraOverridesTest() {
        auto mesh = std::make_shared<engine::Mesh>("cube");
        // Two opposite corners are enough to give the mesh the bounds of a unit cube; nothing here
        // needs triangles.
        mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
        engine::SceneObject& object = engine::SceneObject::Create("cube");
        // With a half angle of 30° the view reaches up to 10 × tan 30° ≈ 5.8 at this depth, while
        // the cube starts at 8.5.
        object.transform().SetPosition(Vector3{0.0f, 9.0f, 10.0f});
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
        renderer = &object.AddComponent<engine::MeshRenderer>();
        camera = &engine::SceneObject::Create("camera").AddComponent<engine::Camera>();
    }
    bool Seen() const {
        const auto seen = engine::RendererVisibility::InView(*camera);
        return std::find(seen.begin(), seen.end(), renderer) != seen.end();
    }

    engine::MeshRenderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraOverridesTest, CullingUsesTheCamerasOwnMatrixUntilItIsReset) {
    EXPECT_FALSE(Seen());
    engine::CameraOverrides& overrides = engine::CameraOverrides::Of(*camera);
    engine::Matrix4x4 wide = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (int column = 0; column < 4; ++column) {
        // The first index is the column and the second the row, so this scales clip x and y and
        // leaves w alone. The cube's centre goes from 0.9 × 1.73 ≈ 1.56, outside the limit of 1,
        // to about 0.78, inside it.
        wide[column][0] *= 0.5f;
        wide[column][1] *= 0.5f;
    }
    overrides.SetCullingMatrix(wide);
    EXPECT_TRUE(Seen()) << "the widened volume holds the cube";
    overrides.ResetCullingMatrix();
    EXPECT_FALSE(Seen());
    // Resetting clears the setting but keeps the object, so a reference obtained earlier stays
    // usable.
    EXPECT_EQ(&engine::CameraOverrides::Of(*camera), &overrides) << "one set of overrides per camera";
}

TEST_F(CameraOverridesTest, AReplacementShaderStandsInForEveryMaterialsShader) {
    // Asked before this test has set any override, so a camera without one must pass the
    // material's own shader name through.
    EXPECT_EQ(engine::CameraOverrides::ShaderNameFor(*camera, "Standard"), "Standard");
    engine::CameraOverrides::Of(*camera).SetReplacementShader("Depth/Unlit", "");
    EXPECT_EQ(engine::CameraOverrides::ShaderNameFor(*camera, "Standard"), "Depth/Unlit");
    engine::CameraOverrides::Of(*camera).ResetReplacementShader();
    EXPECT_EQ(engine::CameraOverrides::ShaderNameFor(*camera, "Standard"), "Standard");
}

}  // namespace
