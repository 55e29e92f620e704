#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/fireplace/FireplaceBaseBuilding.hpp"
#include "game/devices/fireplace/FireplaceInteractionObject.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BuildingWindow.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/info/InfoWindows.hpp"
#include "game/ui/slots/ArtifactSlotUI.hpp"
#include "game/ui/slots/BuildSlotInfoUI.hpp"
#include "game/world/WeatherManager.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::GameManager;
using Torvane::GameState;
using Torvane::ItemType;
using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::BasePoolingBuilding;
using Torvane::Building::FireplaceBaseBuilding;
using Torvane::Building::Enums::BuildItemId;

// The floor's top surface, where items are placed freely.
BaseBuildTriggerCollider& TopOf(BasePoolingBuilding& floor) {
    for (auto* collider : floor.GetComponentsInChildren<BaseBuildTriggerCollider>(true))
        if (collider->allowFreePlacementHorizontal) return *collider;
    throw std::runtime_error("the floor has no free surface");
}

BasePoolingBuilding* LivePiece(BuildItemId type) {
    for (const auto& piece : BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == type && piece->gameObject().activeInHierarchy())
            return piece.get();
    return nullptr;
}

// A fresh survival raft in the booted game, with the script granting what the recipes ask.
class BootedFireplaceTest : public booted_test::BootedInGameTest {
protected:
    static Player& LocalPlayer() { return *Player::Instance(); }
    static SaveLoadManager& Saves() { return *SaveLoadManager::Instance(); }

    // The recipe's level and materials, then its cell in the building window builds it onto the floor.
    void BuildFromWindow(BuildItemId type, BasePoolingBuilding& floor) {
        const auto& items = *Torvane::Database::DatabaseItem::Instance();
        LocalPlayer().Stats->SetPlayerLevel(50, false);
        for (const auto& input : items.GetBuildInputs(type))
            LocalPlayer().Inventory->AddItem(input.itemType(), input.count, true);
        Hold(ItemType::Hammer);  // the building window is the hammer's
        app().StepSeconds(1.0f);
        GameManager::Instance()->ChangeState(GameState::BuildingMenu);
        app().Step();
        BuildingWindow& window = *Ui().BuildingWindow;
        Torvane::UI::Slots::BuildSlotUI* cell = nullptr;
        for (const auto& slot : window.buildSlots)
            if (slot && slot->receipt && slot->receipt->GetOutputBuildType() == type) cell = slot.get();
        ASSERT_NE(cell, nullptr) << "no building cell for " << engine::EnumName(type);
        cell->Select();
        app().Step();
        InfoPanelController* panels = InfoPanels(&ItemInfoPanelManager::building);
        auto* panel = panels ? panels->GetInfoWindow<BuildingInfoWindow>(cell->GetOutputItemType()) : nullptr;
        auto* body =
            panel ? dynamic_cast<Torvane::UI::Slots::BuildSlotInfoUI*>(panel->SlotInfoUi.get()) : nullptr;
        ASSERT_NE(body, nullptr) << "the cell's recipe panel";
        body->UpdateView();
        ASSERT_TRUE(body->CanBuild()) << "the granted level and materials";
        window.TryBuildSelected(*cell);
        ASSERT_TRUE(LocalPlayer().Interactions->buildMode) << "the window's build button";
        ASSERT_EQ(LocalPlayer().Interactions->buildItemId, type);
        ASSERT_FALSE(window.isOpen());
        floor.GetComponent<Torvane::Building::BuildTrigger>()->Activate(type, true);
        BaseBuildTriggerCollider& top = TopOf(floor);
        engine::RaycastHit hit;
        hit.point = top.transform().position();
        hit.normal = engine::vec3::up;
        hit.collider = top.GetComponent<engine::BoxCollider>();
        top.HandleBuilding(type, hit, true, &LocalPlayer());
        app().Step();
        ASSERT_NE(LivePiece(type), nullptr) << engine::EnumName(type) << " was not built";
        GameManager::Instance()->ChangeState(GameState::InGame);
        app().Step();
    }
    static void Hold(ItemType held) {
        ActiveItem& active = *LocalPlayer().Inventory->activeSlot;
        if (held == ItemType::None)
            active.slotModel->ResetSlotAt(0);
        else
            active.slotModel->SetSlotModelAt(0, static_cast<int32_t>(held), 100, 20, 1, "");
        active.ApplySlot();
    }
    void UseFireplaceHolding(FireplaceBaseBuilding& fireplace, ItemType held) {
        Hold(held);
        fireplace.GetComponentInChildren<FireplaceInteractionObject>(true)->Interact(LocalPlayer(), true);
        app().StepSeconds(1.0f);
    }
    // The app ends and a new one boots on the same data folder and continues the saved world.
    void RestartAndContinue() {
        app_.reset();
        app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        app_->MakeCurrent();
        BootedGameTest::SetUp();
        if (HasFatalFailure()) return;
        GameManager::Instance()->ResumeGame();
        ASSERT_TRUE(StepUntil([] { return State() == GameState::InGame; }, 200));
    }
};

TEST_F(BootedFireplaceTest, AFirePlaceAndABarrelBuiltFromTheWindowCookAFishAndComeBackAfterARestart) {
    ASSERT_TRUE(Saves().SavingData.floors && !Saves().SavingData.floors->empty()) << "a fresh raft";
    BasePoolingBuilding& first = *Saves().SavingData.floors->front().baseBuilding;
    BasePoolingBuilding& second = *Saves().SavingData.floors->back().baseBuilding;
    BuildFromWindow(BuildItemId::Fireplace, first);
    if (HasFatalFailure()) return;
    BuildFromWindow(BuildItemId::WaterBarrel, second);
    if (HasFatalFailure()) return;

    auto& fireplace = *dynamic_cast<FireplaceBaseBuilding*>(LivePiece(BuildItemId::Fireplace));
    WeatherManager& weather = *WeatherManager::Instance();
    weather.rainy = false;  // rain would put the fire out
    UseFireplaceHolding(fireplace, ItemType::Planks);
    UseFireplaceHolding(fireplace, ItemType::RawFish);
    ASSERT_TRUE(fireplace.model->CanFired()) << "the plank and the fish make a fire";
    app().StepSeconds(fireplace.model->timer + 1.0f);
    ASSERT_EQ(fireplace.model->foodType, ItemType::CookedFish);
    const int32_t cookedBefore = LocalPlayer().Inventory->GetCountAtInventory(ItemType::CookedFish);
    UseFireplaceHolding(fireplace, ItemType::None);
    EXPECT_EQ(LocalPlayer().Inventory->GetCountAtInventory(ItemType::CookedFish), cookedBefore + 1);
    EXPECT_FALSE(fireplace.model->HasFood());

    const int32_t fireplaceId = fireplace.id;
    const int32_t barrelId = LivePiece(BuildItemId::WaterBarrel)->id;
    GameManager::Instance()->PauseGame();
    app().Step();
    RestartAndContinue();
    if (HasFatalFailure()) return;
    BasePoolingBuilding* loadedFire = Saves().GetBuildingWithID(fireplaceId);
    BasePoolingBuilding* loadedBarrel = Saves().GetBuildingWithID(barrelId);
    ASSERT_NE(loadedFire, nullptr);
    ASSERT_NE(loadedBarrel, nullptr);
    EXPECT_EQ(loadedFire->buildItemId, BuildItemId::Fireplace);
    EXPECT_EQ(loadedBarrel->buildItemId, BuildItemId::WaterBarrel);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
