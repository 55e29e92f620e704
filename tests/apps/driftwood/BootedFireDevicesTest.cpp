#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/Camera.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/devices/furnace/FurnaceBigBaseBuilding.hpp"
#include "game/devices/furnace/FurnaceBigInteractionObject.hpp"
#include "game/devices/lights/FloorTorchInteractionObject.hpp"
#include "game/devices/lights/FloorTourchBaseBuilding.hpp"
#include "game/devices/smelter/SmelterBaseBuilding.hpp"
#include "game/devices/smelter/SmelterInteractions.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/apps/driftwood/BootedUse.hpp"
#include "tests/apps/driftwood/BootedWindowBuilding.hpp"

namespace {

using booted_test::LivePiece;
using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::FloorTourchBaseBuilding;
using Torvane::Building::FurnaceBigBaseBuilding;
using Torvane::Building::SmelterBaseBuilding;
using Torvane::Building::Enums::BuildItemId;

// Fire devices built from the building window on a fresh raft in dry weather, then used as a player
// does: the view turned onto a use point and the action pressed.
class BootedFireDevicesTest : public booted_test::BootedWindowBuildingTest {
protected:
    static constexpr float kReach = 1.4f;  // from the piece's middle, well inside the use distance

    void SetUp() override {
        BootedWindowBuildingTest::SetUp();
        if (HasFatalFailure()) return;
        WeatherManager::Instance()->rainy = false;  // rain would put the fires out
    }

    // The raft floor nearest to the player's eye, where a piece on it is within reach of its use.
    static BasePoolingBuilding& NearestFloor() {
        const engine::Vector3 eye = LocalPlayer().cameraControll->mainCamera->transform().position();
        BasePoolingBuilding* nearest = nullptr;
        for (const auto& floor : *Saves().SavingData.floors)
            if (!nearest || engine::Distance(floor.baseBuilding->transform().position(), eye) <
                                engine::Distance(nearest->transform().position(), eye))
                nearest = floor.baseBuilding.get();
        return *nearest;
    }

    // The player steps up to the piece, within reach of its use points, on the side it stood.
    void StepUpTo(const BasePoolingBuilding& piece) {
        FirstPersonController& body = *LocalPlayer().fpsController;
        const engine::Vector3 from = body.transform().position();
        const engine::Vector3 at = piece.transform().position();
        const engine::Vector3 away = engine::ClampMagnitude({from.x - at.x, 0.0f, from.z - at.z}, kReach);
        body.WarpToPosition({at.x + away.x, from.y, at.z + away.z});
        app().Step(2);
    }
    // The piece built from the window on the floor nearest to the player, who steps up to it.
    template <class Piece>
    Piece* BuildNearby(BuildItemId type) {
        BuildFromWindow(type, NearestFloor());
        auto* piece = HasFatalFailure() ? nullptr : dynamic_cast<Piece*>(LivePiece(type));
        if (piece) StepUpTo(*piece);
        return piece;
    }
    // The view on the use point with `held` in hand; true once the player's use ray picks it.
    bool AimAt(const InteractionObject& use, ItemType held) {
        Hold(held);
        booted_test::LookAt(booted_test::UseCenter(use));
        return LocalPlayer().Interactions->lastInteractionObject.get() == &use;
    }
    static ItemType HeldNow() { return LocalPlayer().Inventory->activeSlot->slotModel->GetItemType(); }
    // One press of the use input, then the gesture's time.
    void PressUse() {
        booted_test::PressUse();
        app().StepSeconds(1.0f);
    }
    // What the use ray found, for a failed aim.
    static std::string AimedAt() {
        const Interactions& hands = *LocalPlayer().Interactions;
        return (hands.objectHit ? hands.objectHit->gameObject().name() : std::string("nothing")) +
               (hands.buildMode ? " in build mode" : "");
    }
    void UseHolding(const InteractionObject& use, ItemType held) {
        ASSERT_TRUE(AimAt(use, held))
            << use.gameObject().name() << " is not picked; the ray hits " << AimedAt();
        PressUse();
    }
};

TEST_F(BootedFireDevicesTest, AFloorTorchTakesFatAndBurnsOnceLit) {
    auto* built = BuildNearby<FloorTourchBaseBuilding>(BuildItemId::TorchFloor);
    ASSERT_NE(built, nullptr);
    auto& torch = *built;
    const auto& use = *torch.GetComponentInChildren<FloorTorchInteractionObject>(true);

    UseHolding(use, ItemType::CupFat);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(torch.gotFat) << "the cup's fat went in";
    EXPECT_EQ(HeldNow(), ItemType::Cup) << "the cup is emptied";
    EXPECT_FALSE(torch.isActive) << "filling does not light it";

    UseHolding(use, ItemType::None);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(torch.isActive) << "a torch with fat is lit by its use";
    EXPECT_TRUE(torch.FireShown());
    const float lit = torch.timer;
    app().StepSeconds(2.5f);
    EXPECT_LT(torch.timer, lit) << "a lit torch burns its fat";
    EXPECT_TRUE(torch.FireShown());
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedFireDevicesTest, TheBigFurnaceCooksARawFoodPutInByHandAndGivesItBack) {
    auto* built = BuildNearby<FurnaceBigBaseBuilding>(BuildItemId::FurnaceBig);
    ASSERT_NE(built, nullptr);
    auto& furnace = *built;
    const auto& use = *furnace.GetComponentInChildren<FurnaceBigInteractionObject>(true);
    Torvane::Building::FurnaceBig& model = *furnace.FurnaceBig;

    UseHolding(use, ItemType::Planks);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(LocalPlayer().Interactions->buildMode) << "another item in hand ends building";
    EXPECT_EQ(model.woodCount, 1);
    UseHolding(use, ItemType::RawFish);
    if (HasFatalFailure()) return;
    Torvane::Building::BurnerFurnaceBig* burner = nullptr;
    for (const auto& candidate : model.BurnerFurnaces)
        if (candidate && candidate->GetFoodType() == ItemType::RawFish) burner = candidate.get();
    ASSERT_NE(burner, nullptr) << "the fish lies on a burner";
    EXPECT_TRUE(model.HasActiveFire());

    burner->model->timerCook = 1.0f;  // the rest of the cooking time
    app().StepSeconds(1.5f);
    ASSERT_EQ(burner->GetFoodType(), ItemType::CookedFish);
    const int32_t cooked = LocalPlayer().Inventory->GetCountAtInventory(ItemType::CookedFish);
    UseHolding(use, ItemType::None);
    if (HasFatalFailure()) return;
    EXPECT_EQ(LocalPlayer().Inventory->GetCountAtInventory(ItemType::CookedFish), cooked + 1);
    EXPECT_TRUE(burner->IsEmpty());
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedFireDevicesTest, ASmelterTakesCoalAndOreThroughItsOpeningsAndGivesAPlate) {
    auto* built = BuildNearby<SmelterBaseBuilding>(BuildItemId::Smelter);
    ASSERT_NE(built, nullptr);
    auto& smelter = *built;

    UseHolding(*smelter.GetComponentInChildren<SmelterFuelInteraction>(true), ItemType::Coal);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(smelter.smelterModel->hasFuel);
    UseHolding(*smelter.GetComponentInChildren<SmelterInputInteraction>(true), ItemType::Ore);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(smelter.CanFired()) << "coal and ore make it burn";
    EXPECT_EQ(HeldNow(), ItemType::None) << "the ore left the hand";

    smelter.smelterModel->timerCooked = 0.5f;  // the rest of the smelting time
    app().StepSeconds(1.0f);
    ASSERT_TRUE(smelter.IsReady()) << "the plate waits";
    const int32_t plates = LocalPlayer().Inventory->GetCountAtInventory(ItemType::OrePlate);
    UseHolding(*smelter.GetComponentInChildren<SmelterOutputInteraction>(true), ItemType::None);
    if (HasFatalFailure()) return;
    EXPECT_EQ(LocalPlayer().Inventory->GetCountAtInventory(ItemType::OrePlate), plates + 1);
    EXPECT_FALSE(smelter.IsReady());
    EXPECT_EQ(Errors(), "");
}

}  // namespace
