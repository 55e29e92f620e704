/*
 * Starts the placement of a buildable inventory item and settles its slot when the placement ends.
 * BuildThis records the cell, its view and the item type, and BuildComplete clears all three. A
 * finished build takes one item, while pause, sleep, swimming or EndBuildImmediately ends the
 * placement without taking any.
 */
#include "game/player/PlayerBuildController.hpp"

#include "engine/net/NetworkView.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"

using Torvane::Building::BaseBuildTriggerCollider;
using Torvane::Building::Enums::BuildItemId;

void PlayerBuildController::Awake() {
    playerOwner_ = GetComponentInParent<Player>(true);
    view_ = GetComponentInParent<engine::NetworkView>(true);
    Player::PlayerStateChanged().Subscribe(this, &PlayerBuildController::OnPlayerStateChanged);
    Torvane::GameManager::GamePauseChanged().Subscribe(this, &PlayerBuildController::OnGamePauseChanged);
    BaseBuildTriggerCollider::PlayerBuiltEvent().Subscribe(this, &PlayerBuildController::OnPlayerBuilt);
}

// The subscriptions are keyed by this object, so they must go before it does; otherwise a later
// event would call into a destroyed controller.
void PlayerBuildController::OnDestroy() {
    Player::PlayerStateChanged().UnsubscribeOwner(this);
    Torvane::GameManager::GamePauseChanged().UnsubscribeOwner(this);
    BaseBuildTriggerCollider::PlayerBuiltEvent().UnsubscribeOwner(this);
}

void PlayerBuildController::TryBuildThis(Torvane::UI::Slots::BaseSlotUI& slot) {
    // An empty slot becomes ItemType::None, which BuildThis turns away.
    Torvane::UI::Slots::SlotModel* cell = slot.slotModel.get();
    BuildThis(static_cast<int32_t>(cell ? cell->GetItemType() : Torvane::ItemType::None), cell, &slot);
}

void PlayerBuildController::BuildThis(int32_t itemId, Torvane::UI::Slots::SlotModel* cell,
                                      Torvane::UI::Slots::BaseSlotUI* view) {
    // Returns before the recorded fields are touched, so another item leaves a pending placement
    // as it was.
    if (static_cast<Torvane::ItemType>(itemId) != Torvane::ItemType::ChristmasTree) return;
    if (playerOwner_ && playerOwner_->Interactions)
        playerOwner_->Interactions->BuildOn(BuildItemId::ChristmasTree);
    if (BaseUIManager* ui = BaseUIManager::Instance()) {
        CloseIfPresent(ui->InventoryWindow);
        for (auto indicator : {ui->canBuilding, ui->canNotBuilding})
            if (indicator) indicator->SetActive(true);
    }
    lasBuildingSlot = cell;
    lastBuildingSlotView = view;
    lastBuildType = Torvane::ItemType::ChristmasTree;
    // Dragging stays locked until BuildComplete, so the slot being built from is not dragged away
    // meanwhile.
    if (view) view->lockedDrag = true;
}

// With a claim, a count of 3 becomes 2 and the slot stays; a count of 1 becomes 0, which is below
// 1, and the slot is reset.
void PlayerBuildController::OnBuildItem(bool claimItem) {
    if (!lasBuildingSlot || !lastBuildingSlotView || lasBuildingSlot->quantity.empty()) return;
    if (claimItem) lasBuildingSlot->quantity[0] -= 1;
    BuildComplete(lasBuildingSlot->quantity[0] < 1);
}

// The order matters: the reset comes before the view update and the save, so both see the final
// count, and the references are cleared last because the earlier steps use them.
void PlayerBuildController::BuildComplete(bool resetSlot) {
    if (resetSlot && lasBuildingSlot) lasBuildingSlot->ResetSlotAt(0);
    if (lastBuildingSlotView) lastBuildingSlotView->UpdateView();
    if (SaveLoadManager* save = SaveLoadManager::Instance())
        if (Player* local = Player::Instance()) save->UpdatePlayerSaveData(local->GetSaveData());
    if (lastBuildingSlotView) lastBuildingSlotView->lockedDrag = false;
    lasBuildingSlot = nullptr;
    lastBuildingSlotView = nullptr;
    lastBuildType = Torvane::ItemType::None;
}

void PlayerBuildController::EndBuildImmediately() {
    // The recorded type marks a pending placement; BuildComplete sets it to None, so a repeated
    // call does nothing.
    if (lastBuildType != Torvane::ItemType::None) OnBuildItem(false);
}

void PlayerBuildController::OnPlayerStateChanged(PlayerState state) {
    if ((state == PlayerState::Sleep || state == PlayerState::Swimming) &&
        lastBuildType != Torvane::ItemType::None)
        OnBuildItem(false);
}

void PlayerBuildController::OnGamePauseChanged(bool paused) {
    if (paused && lastBuildType != Torvane::ItemType::None) OnBuildItem(false);
}

void PlayerBuildController::OnPlayerBuilt(BuildItemId type) {
    if (type != BuildItemId::ChristmasTree) return;
    if (playerOwner_ && playerOwner_->Interactions) {
        playerOwner_->Interactions->BuildUIOff();
        playerOwner_->Interactions->moveMode = false;
    }
    // Without a recorded cell and view this returns early and no item is taken.
    OnBuildItem(true);
}
