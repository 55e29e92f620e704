/*
 * Exercises skinning at two levels: Skin, which turns a mesh, a list of bone matrices and one
 * unbound matrix into positions and normals, and SkinnedMeshRenderer, whose SkinMatrices yields
 * one matrix for each bone slot. The first two tests call Skin directly with hand-built matrices,
 * so the expected points can be worked out on paper. The last one builds a body with one bone and
 * applies the renderer's matrices to the origin.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/Skinning.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::BoneWeight;
using engine::Matrix4x4;
using engine::Vector3;

Matrix4x4 Moved(const Vector3& by) {
    return glm::translate(Matrix4x4{1.0f}, by);
}

// Fills the first two of the four influence slots. The other two name bone 0 with weight 0, so
// they add nothing to the sum.
BoneWeight Blend(int32_t a, float wa, int32_t b, float wb) {
    BoneWeight w;
    w.boneIndex = {a, b, 0, 0};
    w.weight = {wa, wb, 0.0f, 0.0f};
    return w;
}

void ExpectNear(const Vector3& got, const Vector3& want) {
    // The tolerance absorbs float rounding from rotations and normalised vectors, which an exact
    // comparison would trip over.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], want[axis], 1e-4f) << "axis " << axis;
}

// Meshes are engine objects: they live in an app.
class SkinningTest : public testing_support::AppTest {};

TEST_F(SkinningTest, EachVertexFollowsTheWeightedSumOfItsBonesOrTheUnboundMatrix) {
    const std::vector<Matrix4x4> bones{Moved({10, 0, 0}), Moved({0, 4, 0})};
    const Matrix4x4 unbound = Moved({0, 0, -1});
    // Weights 3 and 1 are scaled to 0.75 and 0.25, so 0.75 * (11, 0, 0) + 0.25 * (1, 4, 0) = (8.5,
    // 1, 0). Index 7 is past the two bones, so its half goes to the unbound matrix: 0.5 * (11, 0,
    // 0) + 0.5 * (1, 0, -1) = (6, 0, -0.5).
    const struct {
        const char* what;
        BoneWeight weight;
        Vector3 expected;  // where the vertex at (1, 0, 0) goes
    } cases[] = {
        {"one bone", BoneWeight::Single(0), {11, 0, 0}},
        {"the other bone", BoneWeight::Single(1), {1, 4, 0}},
        {"half and half", Blend(0, 0.5f, 1, 0.5f), {6, 2, 0}},
        {"weights not adding up to one are scaled", Blend(0, 3.0f, 1, 1.0f), {8.5f, 1, 0}},
        {"no weight at all", Blend(0, 0.0f, 1, 0.0f), {1, 0, -1}},
        {"a bone past the slots takes the unbound share", Blend(0, 0.5f, 7, 0.5f), {6, 0, -0.5f}},
        {"a negative bone index likewise", Blend(-1, 1.0f, 0, 0.0f), {1, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Mesh mesh;
        mesh.SetVertices({{1, 0, 0}});
        mesh.SetNormals({{0, 1, 0}});
        mesh.SetBoneWeights({c.weight});
        const engine::SkinnedVertices skinned = engine::Skin(mesh, bones, unbound);
        ASSERT_EQ(skinned.positions.size(), 1u);
        ExpectNear(skinned.positions[0], c.expected);
        ExpectNear(skinned.normals[0], {0, 1, 0});  // translations leave normals alone
    }
}

TEST_F(SkinningTest, NormalsTurnWithTheBonesAndAMeshWithoutWeightsFollowsTheUnboundMatrix) {
    const Matrix4x4 quarterTurn = glm::mat4_cast(engine::Euler(0.0f, 0.0f, 90.0f));
    engine::Mesh mesh;
    mesh.SetVertices({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    mesh.SetTriangles({0, 1, 2});  // no normals: smooth ones come from the triangle
    // The edges from vertex 0 give the cross product (1, 1, 1). With a single triangle, each
    // vertex normal equals this face normal.
    const Vector3 faceNormal = glm::normalize(glm::cross(Vector3{-1, 1, 0}, Vector3{-1, 0, 1}));

    const engine::SkinnedVertices turned = engine::Skin(mesh, {}, quarterTurn);
    ASSERT_EQ(turned.positions.size(), 3u);
    // Points carry w = 1 and normals w = 0, so that a translation would reach the former only.
    ExpectNear(turned.positions[0], Vector3(quarterTurn * engine::Vector4(1, 0, 0, 1)));
    ExpectNear(turned.normals[0], glm::normalize(Vector3(quarterTurn * engine::Vector4(faceNormal, 0))));

    // The same turn now comes through bone 0, with identity as the unbound matrix. A vertex that
    // wrongly fell back to the unbound matrix would stay unturned and fail the comparison.
    mesh.SetBoneWeights(std::vector<BoneWeight>(3, BoneWeight::Single(0)));
    const engine::SkinnedVertices bound = engine::Skin(mesh, {quarterTurn}, Matrix4x4{1.0f});
    for (size_t i = 0; i < 3; ++i) {
        ExpectNear(bound.positions[i], turned.positions[i]);
        ExpectNear(bound.normals[i], turned.normals[i]);
    }
}

TEST_F(SkinningTest, ABoneSlotGivesTheBoneTimesItsBindPoseAndAnEmptySlotTheRenderersOwnMatrix) {
    engine::SceneObject& root = engine::SceneObject::Create("Body");
    root.transform().SetPosition({0, 0, 5});
    engine::SceneObject& bone = engine::SceneObject::Create("Bone", &root.transform());
    bone.transform().SetLocalPosition({0, 2, 0});
    auto& renderer = root.AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetBindposes({Moved({0, -2, 0})});  // the bone stood at (0, 2, 0) when the mesh was made
    renderer.SetSharedMesh(mesh);
    renderer.SetBones({&bone.transform(), nullptr});

    const std::vector<Matrix4x4> matrices = renderer.SkinMatrices();
    ASSERT_EQ(matrices.size(), 2u);
    // The bind pose takes the origin to (0, -2, 0) and the bone, at (0, 2, 5) in the world, brings
    // it to (0, 0, 5). The null slot reaches the same point through the renderer's own position.
    ExpectNear(Vector3(matrices[0] * engine::Vector4(0, 0, 0, 1)), {0, 0, 5});
    ExpectNear(Vector3(matrices[1] * engine::Vector4(0, 0, 0, 1)), {0, 0, 5});

    bone.transform().SetLocalPosition({0, 3, 0});  // the bone moves; the skin goes with it
    // The earlier vector is a snapshot, so the matrices are asked for again: (0, -2, 0) + (0, 3,
    // 5) = (0, 1, 5).
    ExpectNear(Vector3(renderer.SkinMatrices()[0] * engine::Vector4(0, 0, 0, 1)), {0, 1, 5});
}

}  // namespace
