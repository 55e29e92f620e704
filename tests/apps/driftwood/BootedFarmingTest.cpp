/*
 * Grows one carrot in a garden box, from building the box to harvesting, using the hotbar and the
 * action button as a player would. Put fills a hotbar slot, Select takes it in hand, and UseBox
 * looks at the box, presses the button and waits for the gesture. What a use does depends on the
 * item in hand, so the order matters: dirt, then seeds, then water, and an empty hand once the
 * carrot is ripe. Results are read from the box's model, its visible parts and the colour of its
 * ground.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ShaderProperties.hpp"
#include "game/devices/garden/FarmGround.hpp"
#include "game/devices/garden/GardenBoxBaseBuilding.hpp"
#include "game/devices/garden/GardenBoxInteractionObject.hpp"
#include "game/devices/garden/GardenCrops.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerCameraControl.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/utils/assets/GameplayConst.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/apps/driftwood/BootedWindowBuilding.hpp"

namespace {

using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::GardenBoxBaseBuilding;
using Torvane::Building::Enums::BuildItemId;
using Stage = GardenCellStageGrowing;

// A small garden box built on the raft and worked as a player does: standing beside it, looking at
// it, picking each item from the hotbar and pressing the action button.
class BootedFarmingTest : public booted_test::BootedWindowBuildingTest {
protected:
    // The values are hotbar indexes and the enum is unscoped so they can be used as such. Nothing
    // is ever put into kEmpty, which gives the bare hand for the harvest.
    enum Cell : int32_t { kDirt, kSeeds, kBucket, kEmpty };

    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeInHierarchy();
    }
    static bool Ripe(const GardenBoxCell& cell) { return cell.model->stageGrowing == Stage::StageFinish; }
    // The ground colour is read from the renderer's property block, where it is overridden for
    // this renderer alone, without touching the material.
    static engine::Color Tint(const engine::Ref<engine::Renderer>& renderer) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetColor(engine::PropertyKey("_Color"));
    }
    static bool SameColour(const engine::Color& a, const engine::Color& b) {
        // Each channel may differ by less than 0.001, which absorbs rounding; alpha is not
        // compared.
        constexpr float kNear = 1e-3f;
        return std::abs(a.r - b.r) < kNear && std::abs(a.g - b.g) < kNear && std::abs(a.b - b.b) < kNear;
    }

    // A corner of the box's floor, where the player stands to work the box.
    static engine::Vector3 Corner(const BasePoolingBuilding& floor) {
        return floor.transform().TransformPoint(engine::Vector3{0.8f, 0.3f, 0.8f});
    }
    // The view turned straight at a point, as the look pad would turn it.
    void LookAt(const engine::Vector3& target) {
        PlayerCameraControl& view = *LocalPlayer().cameraControll;
        // Turning the view can move the eye, so the direction is measured again and corrected
        // three times, with a frame between.
        for (int settle = 0; settle < 3; ++settle) {
            const engine::Vector3 eye = engine::Camera::main()->transform().position();
            const engine::Vector3 to = target - eye;
            // The height is dropped so that this part turns only sideways. The target must not be
            // straight above or below the eye, as no direction would be left.
            view.rotateY->SetRotation(engine::LookRotation(engine::Vector3{to.x, 0.0f, to.z}));
            view.rotateX->SetRotation(engine::LookRotation(to));
            // The full rotation was set in world space; keeping only the local x angle leaves the
            // pitch here and the sideways turn to rotateY.
            const engine::Vector3 pitch = view.rotateX->localEulerAngles();
            view.rotateX->SetLocalEulerAngles({pitch.x, 0.0f, 0.0f});
            app().Step();
        }
    }
    void Put(Cell cell, ItemType item, int32_t count) {
        LocalPlayer().Inventory->hotBar[cell]->SetSlotModelAt(0, static_cast<int32_t>(item), 100, 20, count,
                                                              "");
    }
    void Select(Cell cell) {
        // Put writes to the slot directly, so the panel's views are refreshed before the slot is
        // selected. The second that follows lets the change of item finish.
        Ui().BottomPanelWindow->UpdateViewAllSlots();
        Ui().BottomPanelWindow->SelectSlot(cell);
        app().StepSeconds(1.0f);
    }
    // The use button shows over the box, then a press of the action button and the gesture's end.
    void UseBox(const engine::Vector3& usePoint) {
        LookAt(usePoint);
        // A failure here only leaves this helper, which is why the test checks HasFatalFailure
        // after each use.
        ASSERT_TRUE(StepUntil([] { return Shown(Ui().buttonInteract); }, 30)) << "no use button over the box";
        engine::VirtualInput::Current().PressButton("Action");
        // The press is held for one frame so that the game can see it before the release.
        app().Step();
        engine::VirtualInput::Current().ReleaseButton("Action");
        app().StepSeconds(3.0f);
    }
    ItemType InHand(Cell cell) { return LocalPlayer().Inventory->hotBar[cell]->GetItemType(); }
};

TEST_F(BootedFarmingTest, ASmallGardenBoxBuiltFromTheWindowGrowsACarrotFromTheHotbarIntoTheInventory) {
    // Taking the front of an empty list would be undefined, so the floors are checked first.
    ASSERT_TRUE(Saves().SavingData.floors && !Saves().SavingData.floors->empty()) << "a fresh raft";
    BasePoolingBuilding& floor = *Saves().SavingData.floors->front().baseBuilding;
    BuildFromWindow(BuildItemId::GardenBox, floor);
    if (HasFatalFailure()) return;
    auto& piece = *dynamic_cast<GardenBoxBaseBuilding*>(booted_test::LivePiece(BuildItemId::GardenBox));
    GardenBoxController& box = *piece.gardenBoxController;
    const engine::Vector3 usePoint =
        piece.GetComponentInChildren<GardenBoxInteractionObject>(true)->transform().position() +
        engine::Vector3{0.0f, 0.4f, 0.0f};
    WeatherManager::Instance()->rainy = false;  // rain would water the box by itself
    Hold(ItemType::None);
    LocalPlayer().fpsController->SetPosition(Corner(floor));
    app().StepSeconds(1.0f);
    const GameplayConst& constants = *FarmGround::Constants();

    Put(kDirt, ItemType::Dirt, 1);
    // Two seeds, so that the check after sowing can tell that exactly one was used: 2 becomes 1.
    Put(kSeeds, ItemType::CarrotSeeds, 2);
    Put(kBucket, ItemType::BucketFull, 1);
    Select(kDirt);
    UseBox(usePoint);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(box.hasDirt) << "the dirt from the hotbar";
    EXPECT_TRUE(Shown(box.dirt));
    EXPECT_EQ(InHand(kDirt), ItemType::None);

    Select(kSeeds);
    UseBox(usePoint);
    if (HasFatalFailure()) return;
    // This reference points into the box's cells and is used until the harvest, so it relies on
    // that list not being rebuilt.
    const GardenBoxCell& sown = box.cells.front();
    ASSERT_TRUE(sown.model->hasSeeds) << "the seed goes to the first cell";
    EXPECT_EQ(sown.model->gardenCellType, GardenCellType::Carrot);
    EXPECT_TRUE(Shown(sown.gotSeeds));
    EXPECT_FALSE(box.cells.at(1).model->hasSeeds);
    EXPECT_EQ(LocalPlayer().Inventory->hotBar[kSeeds]->GetSlotModelAt(0)->quantity, 1);

    Select(kBucket);
    UseBox(usePoint);
    if (HasFatalFailure()) return;
    // The water may arrive later than the gesture's fixed wait, so the timer is polled. The slot
    // then holds the empty bucket.
    ASSERT_TRUE(StepUntil([&] { return box.wetTimer > 0.0f; }, 300)) << "the full bucket waters the box";
    EXPECT_EQ(InHand(kBucket), ItemType::Bucket);
    EXPECT_TRUE(SameColour(Tint(box.dirtMeshRenderer), constants.wetGroundColor));
    EXPECT_TRUE(SameColour(Tint(sown.gotSeedsMeshRenderer), constants.wetGroundColor));

    // One watering does not last the whole growth at the normal speed: the box dries, is watered
    // again from a refilled bucket and the carrot ripens.
    app().StepSeconds(FarmGround::WetSeconds() + 1.0f);
    // The wait covered the whole wet period plus one second, counted from the moment the timer was
    // seen running.
    EXPECT_FALSE(Ripe(sown));
    EXPECT_TRUE(SameColour(Tint(box.dirtMeshRenderer), constants.dryGroundColor)) << "dry again";
    // Whatever stage was reached while wet is remembered, and 30 dry seconds must not move it on.
    const Stage dryStage = sown.model->stageGrowing;
    app().StepSeconds(30.0f);
    EXPECT_EQ(sown.model->stageGrowing, dryStage) << "nothing grows in dry ground";
    // Overwrites the empty bucket in the same slot with a full one.
    Put(kBucket, ItemType::BucketFull, 1);
    Select(kBucket);
    UseBox(usePoint);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return box.wetTimer > 0.0f; }, 300)) << "the refilled bucket";
    // No further water is given and rain is off, so the rest of the growth has to fit into this
    // second wet period. The limit is 12000 steps.
    ASSERT_TRUE(StepUntil([&] { return Ripe(sown); }, 30 * 400)) << "the carrot never ripened";
    EXPECT_TRUE(Shown(sown.carrotView.finalStage));
    EXPECT_FALSE(Shown(sown.carrotView.growingStage));

    // Counted just before the harvest, so that only the carrots it adds are measured.
    const int32_t carrots = LocalPlayer().Inventory->GetCountAtInventory(ItemType::Carrot);
    Select(kEmpty);
    UseBox(usePoint);
    if (HasFatalFailure()) return;
    EXPECT_EQ(LocalPlayer().Inventory->GetCountAtInventory(ItemType::Carrot),
              carrots + GardenCrops::HarvestCount(GardenCellType::Carrot));
    EXPECT_FALSE(sown.model->hasSeeds) << "the harvested cell is empty again";
    EXPECT_FALSE(Shown(sown.carrotView.finalStage));
    // The harvest takes the plant but leaves the dirt in the box.
    EXPECT_TRUE(box.hasDirt);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
