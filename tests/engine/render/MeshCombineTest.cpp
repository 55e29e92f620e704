// Sub-meshes, vertex colours, combining meshes and baking a skinned pose.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Matrix4x4;
using engine::Vector3;

class MeshCombineTest : public testing_support::AppTest {
protected:
    // A triangle at x = 0..1 with red vertices and one bone each.
    static std::shared_ptr<engine::Mesh> Triangle(bool colored) {
        // Colours are optional so that tests can mix meshes with and without them. The tangents
        // have a w of -1, a sign that must come through combining unchanged.
        auto mesh = std::make_shared<engine::Mesh>("Triangle");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        if (colored) mesh->SetColors(std::vector<engine::Color>(3, engine::color::red));
        mesh->SetTangents(std::vector<engine::Vector4>(3, {1, 0, 0, -1}));
        return mesh;
    }
};

TEST_F(MeshCombineTest, SubMeshesHoldTheirTrianglesAndBadOnesAreRefusedWhole) {
    auto mesh = Triangle(false);
    // The fourth vertex makes index 3 valid for the second triangle below.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    mesh->SetSubMeshes({{0, 1, 2}, {1, 3, 2}});
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<int32_t>{1, 3, 2}));
    // This list joins the sub-meshes, so two triangles give 3 + 3 = 6 indices.
    EXPECT_EQ(mesh->triangles().size(), 6u);
    // Asking for a sub-mesh past the last one gives an empty list.
    EXPECT_TRUE(mesh->GetTriangles(2).empty());
    // Index 9 is beyond the four vertices. The call is refused as a whole, although its first
    // triangle is valid, and the earlier sub-meshes remain.
    mesh->SetSubMeshes({{0, 1, 2}, {1, 9, 2}});
    EXPECT_EQ(mesh->subMeshCount(), 2) << "unchanged";
    EXPECT_TRUE(log().Contains("triangles need whole triangles", engine::LogLevel::Error));
    // Setting triangles directly replaces the sub-meshes with a single one.
    mesh->SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->ColorAt(0), engine::color::white) << "white without colours";
}

TEST_F(MeshCombineTest, CombiningPlacesEveryArrayAndMergesOrKeepsTheSubMeshes) {
    // Two usable parts, the second moved 5 along x, are followed by one without a mesh and one
    // naming a sub-mesh that its mesh does not have. Those last two are skipped with an error and
    // add no vertices.
    const std::vector<engine::CombineInstance> parts{
        {Triangle(true), 0, Matrix4x4{1.0f}},
        {Triangle(false), 0, glm::translate(Matrix4x4{1.0f}, Vector3{5, 0, 0})},
        {nullptr, 0, Matrix4x4{1.0f}},
        {Triangle(false), 3, Matrix4x4{1.0f}},
    };
    engine::Mesh merged("Merged");
    merged.CombineMeshes(parts, true);
    ASSERT_EQ(merged.vertexCount(), 6);
    // Vertex 4 is vertex 1 of the second part, so its x is 1 + 5 = 6.
    EXPECT_EQ(merged.vertices()[4], Vector3(6, 0, 0));
    EXPECT_EQ(merged.subMeshCount(), 1);
    // The second part's indices are raised by 3, the number of vertices already placed before it.
    EXPECT_EQ(merged.triangles(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(merged.ColorAt(1), engine::color::red);
    // When one part has colours the merged mesh needs them throughout, so vertices from the
    // uncoloured part are filled with white.
    EXPECT_EQ(merged.ColorAt(4), engine::color::white);
    EXPECT_FLOAT_EQ(merged.tangents()[4].w, -1.0f);
    EXPECT_FLOAT_EQ(merged.bounds().max().x, 6.0f);
    EXPECT_TRUE(log().Contains("is skipped", engine::LogLevel::Error));

    engine::Mesh kept("Kept");
    kept.CombineMeshes(parts, false);
    EXPECT_EQ(kept.subMeshCount(), 2);
    // Kept sub-meshes still index the joined vertex array, so the second begins at 3 and not at 0.
    EXPECT_EQ(kept.GetTriangles(1), (std::vector<int32_t>{3, 4, 5}));
}

TEST_F(MeshCombineTest, BakingAPoseGivesTheMeshWhereTheBonesHoldItInTheRenderersSpace) {
    engine::SceneObject& root = engine::SceneObject::Create("Root");
    root.transform().SetPosition({0, 0, 10});
    engine::SceneObject& bone = engine::SceneObject::Create("Bone", &root.transform());
    auto mesh = Triangle(true);
    mesh->SetBoneWeights(std::vector<engine::BoneWeight>(3, engine::BoneWeight::Single(0)));
    // The bind pose takes a point from the root's space to the bone's space as they stand now. It
    // must be taken before the bone moves, or the move would cancel itself out and the mesh would
    // stay put.
    mesh->SetBindposes({bone.transform().worldToLocalMatrix() * root.transform().localToWorldMatrix()});
    auto& renderer = root.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(mesh);
    renderer.SetBones({&bone.transform()});
    bone.transform().SetLocalPosition({0, 2, 0});
    engine::Mesh baked("Baked");
    renderer.BakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 3);
    // Vertex 1 starts at 1, 0, 0 and hangs fully on the bone, which moves up by 2, so it ends at
    // 1, 2, 0.
    EXPECT_NEAR(baked.vertices()[1].x, 1.0f, 1e-5f);
    EXPECT_NEAR(baked.vertices()[1].y, 2.0f, 1e-5f);
    // The root stands at z = 10, and a result of 0 shows that its world position is left out of
    // the baked vertices.
    EXPECT_NEAR(baked.vertices()[1].z, 0.0f, 1e-5f);
    // The baked pose is a plain mesh: the weights are gone, while colours and triangles carry
    // over.
    EXPECT_TRUE(baked.boneWeights().empty());
    EXPECT_EQ(baked.ColorAt(2), engine::color::red);
    EXPECT_EQ(baked.triangles(), mesh->triangles());
}

}  // namespace
