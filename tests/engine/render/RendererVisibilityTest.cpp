/*
 * Checks when a renderer counts as visible and how its world bounds are worked out. The fixture
 * puts a cube at the origin with a listener beside its renderer, and a camera 10 units behind it
 * looking along positive z. Stepping the app lets the camera judge the cube again, and the
 * listener records changes into a list, so the tests can compare both the current state and the
 * history of notices.
 */
#include "engine/render/Renderer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::Vector3;

// Writes the visibility notices its object gets.
class VisibilityLog : public engine::Behaviour, public engine::RendererVisibilityCallbacks {
public:
    explicit VisibilityLog(std::vector<std::string>& log) : log_(log) {}
    void OnBecameVisible() override { log_.push_back("visible"); }
    void OnBecameInvisible() override { log_.push_back("invisible"); }

private:
    std::vector<std::string>& log_;
};

// Two opposite corners are enough to give the bounds of a cube 1 unit wide. There are no
// triangles, since visibility here is judged from bounds.
std::shared_ptr<engine::Mesh> UnitCube() {
    auto mesh = std::make_shared<engine::Mesh>("cube");
    mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    return mesh;
}

class RendererVisibilityTest : public testing_support::AppTest {
protected:
    RendererVisibilityTest() {
        engine::SceneObject& object = engine::SceneObject::Create("cube");
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(UnitCube());
        renderer = &object.AddComponent<engine::MeshRenderer>();
        object.AddComponent<VisibilityLog>(notices);
        camera = &engine::SceneObject::Create("camera").AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
    }

    // These point at components of scene objects made in the constructor, and the fixture does not
    // delete them itself.
    engine::MeshRenderer* renderer;
    engine::Camera* camera;
    std::vector<std::string> notices;
};

TEST_F(RendererVisibilityTest, NoticesFollowWhatTheCamerasSee) {
    EXPECT_FALSE(renderer->isVisible());
    app().Step();
    EXPECT_TRUE(renderer->isVisible());
    // A second frame with the same view must add no notice, because notices mark changes and not
    // frames.
    app().Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"visible"}));

    // Behind the camera.
    renderer->transform().SetPosition({0.0f, 0.0f, -20.0f});
    app().Step();
    EXPECT_FALSE(renderer->isVisible());

    // Just beyond the far plane, then with one corner inside it.
    camera->SetFarClipPlane(50.0f);
    // With the camera at z = -10, a far plane of 50 lies at z = 40. The cube reaches half a unit
    // to either side, so here it starts at 40.1 and is outside, while at 40.4 it starts at 39.9
    // and is partly inside.
    renderer->transform().SetPosition({0.0f, 0.0f, 40.6f});
    app().Step();
    EXPECT_FALSE(renderer->isVisible());
    renderer->transform().SetPosition({0.0f, 0.0f, 40.4f});
    app().Step();
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_EQ(notices, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST_F(RendererVisibilityTest, CullingMaskDisabledCamerasAndRenderersHideIt) {
    renderer->gameObject().SetLayer(9);
    // Sets the bits of the mask except bit 9, the layer of the cube. It has not been visible so
    // far, so staying hidden produces no notice.
    camera->SetCullingMask(~(1 << 9));
    app().Step();
    EXPECT_FALSE(renderer->isVisible());

    // As a signed integer -1 has every bit set, so the mask now admits layer 9.
    camera->SetCullingMask(-1);
    app().Step();
    // Disabling the renderer takes effect at once, without waiting for another frame.
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->isVisible());
    renderer->SetEnabled(true);
    app().Step();
    camera->SetEnabled(false);
    app().Step();
    EXPECT_FALSE(renderer->isVisible());
    // The four notices come from widening the mask, disabling the renderer, enabling it again and
    // disabling the camera.
    EXPECT_EQ(notices, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(RendererVisibilityTest, BoundsFollowTheTransformAndTheRootBone) {
    renderer->transform().SetPosition({1.0f, 2.0f, 3.0f});
    renderer->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    renderer->transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    const engine::Bounds box = renderer->bounds();
    // The scale makes the cube 2 units long on x, and a quarter turn about y lays that length
    // along z. The half sizes therefore become 0.5 on x and 1 on z.
    EXPECT_NEAR(box.center.x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(box.extents.z, 1.0f, 1e-5f);

    engine::SceneObject& body = engine::SceneObject::Create("body");
    auto& skinned = body.AddComponent<engine::SkinnedMeshRenderer>();
    engine::Transform& root = engine::SceneObject::Create("root").transform();
    root.SetPosition({5.0f, 0.0f, 0.0f});
    skinned.SetLocalBounds({Vector3{0.0f}, Vector3{1.0f}});
    skinned.SetRootBone(&root);
    // The local bounds are centred on zero, so a centre at 5 shows that they follow the root bone
    // and not the object holding the renderer.
    EXPECT_EQ(skinned.bounds().center, (Vector3{5.0f, 0.0f, 0.0f}));

    engine::Transform& bone = engine::SceneObject::Create("bone").transform();
    skinned.SetBones({&bone, nullptr});
    engine::DestroyImmediate(bone.gameObject());
    // A destroyed bone reads back as null but keeps its slot, so the remaining bones would still
    // match the indices in the mesh.
    EXPECT_EQ(skinned.bones(), (std::vector<engine::Transform*>{nullptr, nullptr}));
}

}  // namespace
