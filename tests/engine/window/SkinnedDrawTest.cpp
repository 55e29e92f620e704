// Skinned renderers in the window: posed every frame, sub-mesh i in material i, vertex colours.
#include <memory>
#include <vector>

#include "engine/render/SkinnedMeshRenderer.hpp"
#include "tests/engine/window/WindowFixture.hpp"

namespace {

using namespace window_test;
using engine::Color32;
using engine::Vector3;

// Two quads side by side facing the camera (left x -1..0, right 0..1), each its own sub-mesh, on one
// bone; the left quad's vertices are green, the right's white.
class SkinnedDrawTest : public WindowTest {
protected:
    engine::SkinnedMeshRenderer& AddQuads(engine::Transform& bone) {
        auto mesh = std::make_shared<engine::Mesh>("Quads");
        mesh->SetVertices(
            {{-1, -1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 1, 0}, {0, 1, 0}});
        mesh->SetNormals(std::vector<Vector3>(8, {0, 0, -1}));
        std::vector<engine::Color> colors(8, engine::color::white);
        for (size_t i = 0; i < 4; ++i) colors[i] = engine::color::green;
        mesh->SetColors(colors);
        mesh->SetSubMeshes({{0, 2, 1, 0, 3, 2}, {4, 6, 5, 4, 7, 6}});
        mesh->SetBoneWeights(std::vector<engine::BoneWeight>(8, engine::BoneWeight::Single(0)));
        mesh->SetBindposes({engine::Matrix4x4(1.0f)});  // the vertices sit in the bone's space
        auto& renderer = engine::SceneObject::Create("Skinned").AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetSharedMesh(mesh);
        renderer.SetBones({&bone});
        renderer.SetRootBone(&bone);
        renderer.SetLocalBounds(engine::Bounds{{0, 0, 0}, {1, 1, 0.1f}});
        renderer.SetUpdateWhenOffscreen(true);
        renderer.SetSharedMaterials(
            {Coloured(engine::color::white, "Unlit/Color"), Coloured(engine::color::red, "Unlit/Color")});
        return renderer;
    }
};

TEST_F(SkinnedDrawTest, EachSubMeshTakesItsMaterialTimesItsVertexColoursAndFollowsTheBone) {
    AddCamera();
    engine::Transform& bone = engine::SceneObject::Create("Bone").transform();
    bone.SetPosition({0, 0, 5});
    engine::SkinnedMeshRenderer& renderer = AddQuads(bone);
    engine::PixelBlock screen = Frame();
    const Color32 left = At(screen, kWidth / 2 - 10, kHeight / 2);
    const Color32 right = At(screen, kWidth / 2 + 10, kHeight / 2);
    EXPECT_TRUE(Near(left, engine::ToColor32(engine::color::green), 8)) << int(left.r) << "," << int(left.g);
    EXPECT_TRUE(Near(right, engine::ToColor32(engine::color::red), 8)) << int(right.r) << "," << int(right.g);

    bone.SetPosition({3, 0, 5});  // the quads leave the middle of the view
    screen = Frame();
    EXPECT_TRUE(Near(At(screen, kWidth / 2 - 10, kHeight / 2), Background()));

    bone.SetPosition({0, 0, 5});
    renderer.SetEnabled(false);
    screen = Frame();
    EXPECT_TRUE(Near(At(screen, kWidth / 2 - 10, kHeight / 2), Background()))
        << "a disabled renderer is undrawn";
}

}  // namespace
