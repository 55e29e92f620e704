/*
 * Steps the running app frame by frame and counts how often the player's interaction ray uses or
 * offers what stands before the camera. The fixture sets up the layer mask, a standing player and
 * a camera, and each parameter hangs a different counting component on a tagged box. The
 * parameterized test holds the action button and compares the counter before and after each step.
 * The last test places boxes on both sides of the edge of reach and reads the interact button on
 * the HUD.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/Camera.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/Interactions.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

// A device whose every use is an action of the frame.
class BusyDevice final : public InteractionObject {
public:
    int uses = 0;
    void Interact(Player& player, bool) override {
        ++uses;
        // The device itself marks the frame as an action, and the test then expects the held
        // button to bring no use on the frame after.
        player.Interactions->doActionFrame = true;
    }
};

// A pickable that counts the times it was taken and stays.
class CountedPickable final : public BasePickable {
public:
    int taken = 0;
    // Taking it leaves the object in the scene, so the same target can be taken again two frames
    // later.
    void OnPickUp(Player&) override { ++taken; }
};

struct SkipCase {
    // Also becomes the suffix of the test's name through the generator below, so it must be unique
    // and made of letters and digits.
    std::string name;
    std::string tag;
    // Adds the target's parts and returns how often it was used.
    std::function<std::function<int()>(engine::SceneObject&)> make;
};

class InteractionsTest : public PlayerTestWorld, public testing::WithParamInterface<SkipCase> {
protected:
    InteractionsTest() {
        engine::SceneObject::Create("Layers").AddComponent<LayerManager>().interactPickupLayerMask = ~0;
        player_.fpsController->SetEnabled(false);  // below the water line it would swim
        player_.SetCurrentState(PlayerState::Stay);
        auto& camera = engine::SceneObject::Create("TestCamera").AddComponent<engine::Camera>();
        camera.transform().SetPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
        player_.cameraControll->mainCamera = camera;
    }
    // An object tagged for the ray, 2 units ahead of the camera.
    engine::SceneObject& Target(const std::string& tag) {
        engine::SceneObject& object = engine::SceneObject::Create("Target");
        object.transform().SetPosition(engine::Vector3{0.0f, 0.0f, 2.0f});
        object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{1.0f, 1.0f, 1.0f});
        object.SetTag(tag);
        return object;
    }
};

TEST_P(InteractionsTest, AnActionLeavesTheNextFrameWithoutDispatch) {
    const std::function<int()> used = GetParam().make(Target(GetParam().tag));
    // Pressed once and not released here, so all four frames see the button held and a frame
    // without a use is a skipped one.
    engine::VirtualInput::Current().PressButton("Action");
    std::vector<int> perFrame;
    for (int frame = 0; frame < 4; ++frame) {
        const int before = used();
        app().Step();
        perFrame.push_back(used() - before);
    }
    // Frame 0 uses the target and marks the action, frame 1 is skipped and frame 2 uses it again,
    // so the skip lasts one frame and does not latch.
    EXPECT_EQ(perFrame, (std::vector<int>{1, 0, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Actions, InteractionsTest,
                         testing::Values(SkipCase{"DeviceUse", "Interactable",
                                                  [](engine::SceneObject& object) -> std::function<int()> {
                                                      auto& device = object.AddComponent<BusyDevice>();
                                                      return [&device] { return device.uses; };
                                                  }},
                                         SkipCase{"HookedPickupAtTheRaft", "Pickable",
                                                  [](engine::SceneObject& object) -> std::function<int()> {
                                                      auto& floating = object.AddComponent<WaterFloating>();
                                                      floating.isHooked = true;
                                                      floating.reachedDovo = true;
                                                      auto& pickable = object.AddComponent<CountedPickable>();
                                                      return [&pickable] { return pickable.taken; };
                                                  }}),
                         [](const testing::TestParamInfo<SkipCase>& info) { return info.param.name; });

TEST_F(PlayerTestWorld, APickableBeyondReachIsNotOffered) {
    engine::SceneObject::Create("Layers").AddComponent<LayerManager>().interactPickupLayerMask = ~0;
    player_.fpsController->SetEnabled(false);
    player_.SetCurrentState(PlayerState::Stay);
    auto& camera = engine::SceneObject::Create("TestCamera").AddComponent<engine::Camera>();
    player_.cameraControll->mainCamera = camera;
    struct Case {
        float distance;
        bool offered;
    };
    for (const Case c : {Case{3.4f, true}, Case{4.1f, false}}) {
        SCOPED_TRACE(c.distance);
        engine::SceneObject& object = engine::SceneObject::Create("Far");
        // The box is 1 unit deep, so adding half of it puts the near face at the given distance:
        // 3.4 has its centre at 3.9 and 4.1 at 4.6.
        object.transform().SetPosition(engine::Vector3{0.0f, 0.0f, c.distance + 0.5f});
        object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{1.0f, 1.0f, 1.0f});
        object.SetTag("Pickable");
        object.AddComponent<CountedPickable>();
        // Cleared for each case, so a lit button can't be left over from the one before.
        ui_.buttonInteract->SetActive(false);
        app().Step();
        EXPECT_EQ(ui_.buttonInteract->activeSelf(), c.offered);
        // Removed at once, since the box at 3.4 would otherwise still stand in the ray during the
        // case at 4.1.
        engine::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace player_test
