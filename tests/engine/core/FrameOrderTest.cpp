/*
 * Steps a whole test app and checks the order of the work that surrounds rendering. One test reads
 * the camera's position at the moment it renders; the other collects names from callbacks
 * subscribed to the frame's events and stages. Both gather their evidence in a vector filled by
 * callbacks, so the order of entries is the order of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using engine::RenderStage;
using engine::SceneObject;
using engine::Vector3;

class FrameOrderTest : public testing_support::AppTest {};

// Notes where its camera stood each time it rendered.
class RenderedPoses final : public engine::Behaviour, public engine::CameraRenderCallbacks {
public:
    std::vector<Vector3> poses;
    void OnPreRender() override { poses.push_back(transform().position()); }
};

TEST_F(FrameOrderTest, ACameraEnabledBeforeItsBrainRendersTheBrainsPoseInTheSameFrame) {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    auto& rendered = camera.AddComponent<RenderedPoses>();
    app().Step();  // the camera renders alone first

    // The brain joins a frame later than the camera. If work ran in the order of enabling, the
    // second render would still happen at the origin.
    SceneObject& shot = SceneObject::Create("shot");
    shot.transform().SetPosition(Vector3(4.0f, 5.0f, 6.0f));
    shot.AddComponent<engine::VirtualCamera>();
    camera.AddComponent<engine::CameraBrain>();
    app().Step();

    ASSERT_EQ(rendered.poses.size(), 2u);
    EXPECT_EQ(rendered.poses[0], Vector3(0.0f));
    EXPECT_EQ(rendered.poses[1], Vector3(4.0f, 5.0f, 6.0f));
}

TEST_F(FrameOrderTest, StagesRunInTheirFixedOrderWhateverTheSubscriptionOrder) {
    // Listed in the order the stages must run, since the expected journal is built from this same
    // list.
    const std::vector<std::pair<RenderStage, std::string>> stages = {
        {RenderStage::CameraBrains, "brains"},      {RenderStage::Canvases, "canvases"},
        {RenderStage::DeveloperWindows, "windows"}, {RenderStage::Cameras, "cameras"},
        {RenderStage::Particles, "particles"},      {RenderStage::Sound, "sound"},
        {RenderStage::RoomService, "room"},
    };
    std::vector<std::string> journal;
    app().beforeRender().Subscribe([&] { journal.push_back("before render"); });
    // Subscribes from the last stage to the first, so running in subscription order would give a
    // reversed journal and fail.
    for (auto it = stages.rbegin(); it != stages.rend(); ++it)
        app().renderStage(it->first).Subscribe([&journal, name = it->second] { journal.push_back(name); });
    app().afterUpdate().Subscribe([&] { journal.push_back("after update"); });
    app().Step();

    // The update callback was subscribed last and still has to come first.
    std::vector<std::string> expected = {"after update", "before render"};
    for (const auto& stage : stages) expected.push_back(stage.second);
    EXPECT_EQ(journal, expected);
}

}  // namespace
