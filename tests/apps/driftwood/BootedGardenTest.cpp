#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Enum.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/removing/PoolDestructionObject.hpp"
#include "game/devices/garden/GardenBoxBaseBuilding.hpp"
#include "game/devices/garden/GardenBoxInteractionObject.hpp"
#include "game/devices/garden/GardenCrops.hpp"
#include "game/devices/palm/PalmBox.hpp"
#include "game/devices/palm/PalmBoxBaseBuilding.hpp"
#include "game/devices/palm/PalmBoxInteractionObject.hpp"
#include "game/devices/palm/PalmDestructionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/apps/driftwood/BootedUse.hpp"
#include "tests/apps/driftwood/BootedWindowBuilding.hpp"

namespace {

using Torvane::ItemType;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::Enums::BuildItemId;

// A farming piece built from the building window on the fresh raft's floor, at a growing speed
// fast enough for a few seconds of play, and worked as a player does: standing at the floor's
// corner, looking at the piece, an item in hand and the action or chop button pressed.
class BootedGardenTest : public booted_test::BootedWindowBuildingTest {
protected:
    // The piece of the type, built with the world's growing speed set first; dry weather.
    template <typename Piece>
    Piece* Built(BuildItemId type, ::SpeedGrowing speed) {
        Saves().GameConfig.SpeedGrowing = speed;
        WeatherManager::Instance()->rainy = false;  // rain would water the box by itself
        BasePoolingBuilding& floor = *Saves().SavingData.floors->front().baseBuilding;
        BuildFromWindow(type, floor);
        auto* piece = dynamic_cast<Piece*>(booted_test::LivePiece(type));
        if (!piece) return nullptr;
        Hold(ItemType::None);
        LocalPlayer().fpsController->SetPosition(
            floor.transform().TransformPoint(engine::Vector3{0.8f, 0.3f, 0.8f}));
        app().StepSeconds(1.0f);
        return piece;
    }
    void Press(const char* button) {
        engine::VirtualInput::Current().PressButton(button);
        app().Step();
        engine::VirtualInput::Current().ReleaseButton(button);
        app().Step();
    }
    // With the item in hand, the use button shows over the point, the action button is pressed and
    // the gesture plays out.
    void UseHolding(ItemType held, const engine::Component& use) {
        Hold(held);
        booted_test::LookAt(booted_test::UseCenter(use));
        ASSERT_TRUE(
            StepUntil([] { return Ui().buttonInteract && Ui().buttonInteract->activeInHierarchy(); }, 30))
            << "no use button for " << engine::EnumName(held);
        Press("Action");
        app().StepSeconds(3.0f);
    }
    static int32_t Count(ItemType item) { return LocalPlayer().Inventory->GetCountAtInventory(item); }
};

TEST_F(BootedGardenTest, ASmallGardenBoxGrowsAWateredCarrotAtInstantSpeedAndGivesItUp) {
    auto* piece =
        Built<Torvane::Building::GardenBoxBaseBuilding>(BuildItemId::GardenBox, ::SpeedGrowing::Instantly);
    ASSERT_NE(piece, nullptr);
    GardenBoxController& box = *piece->gardenBoxController;
    const auto& use = *piece->GetComponentInChildren<GardenBoxInteractionObject>(true);
    for (ItemType held : {ItemType::Dirt, ItemType::CarrotSeeds, ItemType::BucketFull}) {
        UseHolding(held, use);
        if (HasFatalFailure()) return;
    }
    const GardenBoxCell& sown = box.cells.front();
    ASSERT_TRUE(sown.model->hasSeeds) << "the seed goes to the first cell";
    EXPECT_EQ(sown.model->gardenCellType, GardenCellType::Carrot);
    ASSERT_TRUE(
        StepUntil([&] { return sown.model->stageGrowing == GardenCellStageGrowing::StageFinish; }, 100))
        << "the watered carrot did not ripen";

    const int32_t carrots = Count(ItemType::Carrot);
    UseHolding(ItemType::None, use);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Count(ItemType::Carrot), carrots + GardenCrops::HarvestCount(GardenCellType::Carrot));
    EXPECT_FALSE(sown.model->hasSeeds) << "the harvested cell is empty again";
    EXPECT_EQ(Errors(), "");
}

TEST_F(BootedGardenTest, APalmGrownPastAQuarterIsChoppedWithTheAxeForPlanksAndTheBoxStays) {
    auto* piece = Built<Torvane::Building::PalmBoxBaseBuilding>(BuildItemId::PalmBox, ::SpeedGrowing::Fast);
    ASSERT_NE(piece, nullptr);
    PalmBox& palm = *piece->palmBox;
    const auto& use = *piece->GetComponentInChildren<PalmBoxInteractionObject>(true);
    for (ItemType held : {ItemType::Dirt, ItemType::PalmSeeds, ItemType::BucketFull}) {
        UseHolding(held, use);
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(palm.gotSeeds);
    ASSERT_TRUE(StepUntil([&] { return palm.wet && palm.currAnimTime > 0.0f; }, 100)) << "the wet palm grows";
    // Half the growth would take minutes of wet time at this speed: the clip is moved on instead.
    palm.palmAnim->Play(PalmBox::kGrowState, 0, 0.5f);
    app().Step(2);
    ASSERT_GE(palm.currAnimTime, 0.5f);

    const int32_t planks = Count(ItemType::Planks);
    Hold(ItemType::Axe);
    app().Step();
    const auto& chopped = *piece->GetComponentInChildren<Torvane::Building::PalmDestructionObject>(true);
    booted_test::LookAt(booted_test::UseCenter(chopped));
    Press("Chop");
    app().StepSeconds(1.0f);
    EXPECT_EQ(Count(ItemType::Planks), planks + 5);
    EXPECT_FALSE(palm.gotSeeds) << "the palm is cut";
    EXPECT_FLOAT_EQ(palm.currAnimTime, 0.0f);
    EXPECT_EQ(booted_test::LivePiece(BuildItemId::PalmBox), piece) << "the box stays";
    EXPECT_EQ(Errors(), "");
}

}  // namespace
