/*
 * Gives tests a booted raft on which a piece can be built by way of the building window. The build
 * helper grants the level and materials, puts the hammer in the hand, picks the recipe's cell and
 * starts build mode, then places the piece on a floor's free surface with a hand-made hit. It
 * asserts at each stage, and it returns the game to normal play only when all of them pass.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "engine/core/Enum.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Colliders.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/building/snapping/BuildTrigger.hpp"
#include "game/core/GameManager.hpp"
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
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace booted_test {

// The active piece of a type on the raft, if one is built.
inline Torvane::Building::BasePoolingBuilding* LivePiece(Torvane::Building::Enums::BuildItemId type) {
    // The cache can hold empty entries and inactive pieces, so both are filtered out. With several
    // matches the first one is returned.
    for (const auto& piece : Torvane::Building::BasePoolingBuilding::Cache())
        if (piece && piece->buildItemId == type && piece->gameObject().activeInHierarchy())
            return piece.get();
    return nullptr;
}

// A fresh survival raft in the booted game, where pieces are built through the building window with
// the script granting what the recipes ask.
class BootedWindowBuildingTest : public BootedInGameTest {
protected:
    static Player& LocalPlayer() { return *Player::Instance(); }
    static SaveLoadManager& Saves() { return *SaveLoadManager::Instance(); }

    // The recipe's level and materials, then its cell in the building window builds it onto the floor.
    void BuildFromWindow(Torvane::Building::Enums::BuildItemId type,
                         Torvane::Building::BasePoolingBuilding& floor) {
        using Torvane::GameManager;
        using Torvane::GameState;
        const auto& items = *Torvane::Database::DatabaseItem::Instance();
        // The level and the materials below are what CanBuild is later expected to accept.
        LocalPlayer().Stats->SetPlayerLevel(50, false);
        for (const auto& input : items.GetBuildInputs(type))
            LocalPlayer().Inventory->AddItem(input.itemType(), input.count, true);
        Hold(Torvane::ItemType::Hammer);  // the building window is the hammer's
        app().StepSeconds(1.0f);
        GameManager::Instance()->ChangeState(GameState::BuildingMenu);
        app().Step();
        BuildingWindow& window = *Ui().BuildingWindow;
        Torvane::UI::Slots::BuildSlotUI* cell = nullptr;
        // The loop doesn't stop at a match, so if two cells build the same type the last one is
        // used.
        for (const auto& slot : window.buildSlots)
            if (slot && slot->receipt && slot->receipt->GetOutputBuildType() == type) cell = slot.get();
        // A failed ASSERT leaves only this helper. A caller that must not go on without the piece
        // has to check HasFatalFailure() itself.
        ASSERT_NE(cell, nullptr) << "no building cell for " << engine::EnumName(type);
        cell->Select();
        app().Step();
        InfoPanelController* panels = InfoPanels(&ItemInfoPanelManager::building);
        // A missing panel controller, a missing info window and a body of another class all end as
        // a null body, so the one assertion below covers all three.
        auto* panel = panels ? panels->GetInfoWindow<BuildingInfoWindow>(cell->GetOutputItemType()) : nullptr;
        auto* body =
            panel ? dynamic_cast<Torvane::UI::Slots::BuildSlotInfoUI*>(panel->SlotInfoUi.get()) : nullptr;
        ASSERT_NE(body, nullptr) << "the cell's recipe panel";
        body->UpdateView();
        ASSERT_TRUE(body->CanBuild()) << "the granted level and materials";
        window.TryBuildSelected(*cell);
        // A successful build request is expected to leave three things behind: build mode on, this
        // type chosen and the window closed.
        ASSERT_TRUE(LocalPlayer().Interactions->buildMode) << "the window's build button";
        ASSERT_EQ(LocalPlayer().Interactions->buildItemId, type);
        ASSERT_FALSE(window.isOpen());
        // The floor's trigger is activated for this type before its top surface is handed the
        // build.
        floor.GetComponent<Torvane::Building::BuildTrigger>()->Activate(type, true);
        Torvane::Building::BaseBuildTriggerCollider& top = TopOf(floor);
        // No ray is cast. The hit is filled in by hand at the surface's own position, facing up,
        // so the placement doesn't depend on where the player stands or looks.
        engine::RaycastHit hit;
        hit.point = top.transform().position();
        hit.normal = engine::vec3::up;
        hit.collider = top.GetComponent<engine::BoxCollider>();
        top.HandleBuilding(type, hit, true, &LocalPlayer());
        app().Step();
        // The piece is looked for after a frame has passed, and it must be active in the hierarchy
        // as well as cached.
        ASSERT_NE(LivePiece(type), nullptr) << engine::EnumName(type) << " was not built";
        GameManager::Instance()->ChangeState(GameState::InGame);
        app().Step();
    }
    // The item in the hand's cell, or an empty hand.
    static void Hold(Torvane::ItemType held) {
        // The active slot's model is changed directly, so the item held there before is
        // overwritten and not put back in the inventory.
        ActiveItem& active = *LocalPlayer().Inventory->activeSlot;
        if (held == Torvane::ItemType::None)
            active.slotModel->ResetSlotAt(0);
        else
            active.slotModel->SetSlotModelAt(0, static_cast<int32_t>(held), 100, 20, 1, "");
        // Needed after either branch, since the lines above change only the slot's model.
        active.ApplySlot();
    }

private:
    // The floor's top surface, where items are placed freely.
    static Torvane::Building::BaseBuildTriggerCollider& TopOf(Torvane::Building::BasePoolingBuilding& floor) {
        // The first collider that allows free horizontal placement is taken. Without one the
        // exception ends the test, so callers never get a null surface.
        for (auto* collider :
             floor.GetComponentsInChildren<Torvane::Building::BaseBuildTriggerCollider>(true))
            if (collider->allowFreePlacementHorizontal) return *collider;
        throw std::runtime_error("the floor has no free surface");
    }
};

}  // namespace booted_test
