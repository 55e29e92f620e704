/*
 * Turns the player's input into held-item actions: a spear thrust, putting out a fire, the pistol
 * and flashlight buttons, and leaving a chest. The handlers share doActionFrame: one that acts on
 * a press sets it, and the code that tests it then holds back, so one press does not trigger two
 * actions. Targets come from a camera ray filtered by the damagable layer mask. What an action
 * uses up is written to the hand's cell first, and the hotbar is redrawn after that.
 */
#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/SlotModel.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/InteractionsShared.hpp"
#include "game/player/Player.hpp"
#include "game/player/damage/PlayerDamagable.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/weapons/HeldTools.hpp"

using Torvane::ItemType;
using Torvane::InputSystem::InputController;
using Torvane::UI::Slots::SlotModel;
using DamageType = AbstractDamagable::DamageType;

namespace {

// The pointer to member lets a caller name the mask it wants, as in
// Mask(&LayerManager::damagableLayerMask). Without a manager the result is 0, a mask with no layer
// bit set.
int32_t Mask(int32_t LayerManager::*mask) {
    const LayerManager* layers = LayerManager::Instance();
    return layers ? layers->*mask : 0;
}

// The hotbar redraws the hand's cell and the player's record takes the change.
void RefreshHeldCell(Player& player) {
    // The two steps are independent: a missing hotbar does not keep the change from the save
    // record.
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->BottomPanelWindow) ui->BottomPanelWindow->UpdateViewAllSlots();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdatePlayerSaveData(player.GetSaveData());
}

PlayerDamagable* OwnDamagable(Player& player) {
    return player.GetComponentInChildren<PlayerDamagable>(true);
}

// A press that is not a release over an interface element.
bool ShootReleased(const InputController& input) {
    return input.Input().shootUp && !InputController::IsClickUpUI();
}

// Reloading answers to the press and shooting to the release, so each asks about the interface at
// its own edge of the click.
bool ReloadPressed(const InputController& input) {
    return input.Input().reloadDown && !InputController::IsClickDownUI();
}

}  // namespace

// Lands one spear hit on whatever the camera ray meets within kSpearRayLength. The spear wears
// only after the ray has found a damagable other than the player's own, so a miss costs nothing.
void Interactions::Attack() {
    Player* player = PlayerOwner();
    if (!player || !player->IsLocal() || LobbyController::IsPvPRoom() || !player->cameraControll) return;
    engine::RaycastHit hit;
    if (!player->cameraControll->DoCameraRaycast(hit, kSpearRayLength,
                                                 Mask(&LayerManager::damagableLayerMask)) ||
        !hit.collider)
        return;
    auto* target = hit.collider->GetComponent<AbstractDamagable>();
    PlayerDamagable* own = OwnDamagable(*player);
    // The ray may meet the player's own damagable, which must not take the hit. The null test
    // comes first, so two nulls are never taken for a match.
    if (!target || target == own) return;
    if (player->Inventory && player->Inventory->activeSlot) {
        player->Inventory->activeSlot->DamageItem();
        if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BottomPanelWindow)
            ui->BottomPanelWindow->UpdateViewAllSlots();
    }
    // The damage type follows which spear object is active, not the item type in the cell.
    const bool metal = player->metalSpear && player->metalSpear->gameObject().activeSelf();
    target->TakeDamage(metal ? DamageType::MetalSpear : DamageType::Spear, own, hit.point, hit.normal);
}

// Offers the interact button while the camera ray meets an object tagged Fire, and on a press
// spends the held liquid on it. The amount of damage is left to the fire: this method only tells
// it the kind of liquid.
void Interactions::TryFireExtinguish() {
    Player* player = PlayerOwner();
    if (!player || !player->cameraControll) return;
    engine::RaycastHit hit;
    if (!player->cameraControll->DoCameraRaycast(hit, kFireRayLength,
                                                 Mask(&LayerManager::damagableLayerMask)) ||
        !hit.collider || !hit.collider->gameObject().CompareTag("Fire"))
        return;
    if (BaseUIManager* ui = BaseUIManager::Instance()) shown_object::SetShown(ui->buttonInteract, true);
    const auto* input = InputController::Instance();
    // While a kBucketInteract tween runs, the press is dropped without claiming the frame.
    if (doActionFrame || !input || !input->InteractionPressed() ||
        engine::Tweens::IsTweening(kBucketInteract))
        return;
    // The frame is claimed before the fire and the cell are checked, so a press with an empty hand
    // also stops the later handlers that test this flag.
    doActionFrame = true;
    auto* fire = hit.collider->GetComponentInParent<Torvane::Building::FireDovo>(true);
    SlotModel* cell = interactions_shared::HeldCell(*player);
    if (!fire || !cell) return;
    PlayerDamagable* own = OwnDamagable(*player);
    const engine::Vector3 zero{0.0f};
    switch (cell->GetItemType()) {
        case ItemType::BucketFull:
            if (!player->fpsController || !player->fpsController->enabled()) return;
            fire->TakeDamage(DamageType::BucketWater, own, zero, zero);
            break;
        case ItemType::CupFull:
        case ItemType::CupFat: {
            fire->TakeDamage(
                cell->GetItemType() == ItemType::CupFull ? DamageType::CupWater : DamageType::CupFat, own,
                zero, zero);
            if (player->Inventory && player->Inventory->activeSlot)
                player->Inventory->activeSlot->DamageItem();
            // Tested after DamageItem: if the wear has emptied the cell, no cup is put back into
            // it.
            if (cell->IsEmpty()) break;
            // A cup with condition left turns into an empty Cup in the same cell and keeps its
            // condition, stack limit, quantity and data. With condition 5 it becomes a Cup with
            // condition 5; with 0 the cell is cleared.
            if (cell->propCond[0] < 1)
                cell->ResetSlotAt(0);
            else
                cell->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Cup), cell->propCond[0],
                                     cell->maxStack[0], cell->quantity[0],
                                     cell->data[0].value_or(std::string()));
            break;
        }
        case ItemType::WaterBottle:
            fire->TakeDamage(DamageType::BottleWater, own, zero, zero);
            // Bottles are used up one at a time: 3 become 2, and the last one clears the cell.
            // Testing for 1 or less keeps the quantity from dropping below zero.
            if (cell->quantity[0] <= 1)
                cell->ResetSlotAt(0);
            else
                --cell->quantity[0];
            break;
        default:
            // Any other item leaves before the refresh, since neither the cell nor the fire has
            // changed.
            return;
    }
    RefreshHeldCell(*player);
}

// Chooses between blocking and attacking from the buttons held. The order of the branches is the
// priority: block, then block release, then attack.
void Interactions::HandleSpear(Player& player) {
    ArmsAnimator* arms = player.armsAnimator.get();
    if (doActionFrame) {
        // Another action has the frame, so the attack animation stops; the block state stays as it
        // was.
        if (arms) arms->SetAttackAnim(false);
        return;
    }
    const auto* input = InputController::Instance();
    if (!player.IsLocal() || !input) return;
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (input->Input().block && player.CanUseBlock()) {
        player.SetIsBlockDamage(true);
    } else if (input->Input().blockUp) {
        // This branch stands before the test for arms, so a block can end even when the player has
        // no arms animator.
        player.SetIsBlockDamage(false);
    } else if (!arms) {
        // The attack runs only while the action button is held, no interact button is on screen
        // and no block is up. A visible interact button means that the press belongs to the
        // interaction.
        return;
    } else if (!input->Input().action || (ui && IsShown(ui->buttonInteract)) || player.IsBlockDamage()) {
        arms->SetAttackAnim(false);
    } else {
        arms->SetAttackAnim(true);
    }
}

// Works out the buttons anew on each call, so changing the item or no longer standing hides those
// of the previous tool without a separate clean-up.
void Interactions::HandleRangedButtons(Player& player, ItemType held) {
    BaseUIManager* ui = BaseUIManager::Instance();
    const auto* input = InputController::Instance();
    if (!ui || !input) return;
    const bool standing = player.IsStaying();
    const bool bow = standing && (held == ItemType::Bow || held == ItemType::Crossbow);
    shown_object::SetShown(ui->buttonBowAttack, bow);
    shown_object::SetShown(ui->buttonArrowTypeSwitch, bow);
    // The cancel button is shared with the zip line connection, which shows it through ShowCancel.
    // It is therefore touched only with a bow in hand; hiding it for other items would take it
    // from a running connection.
    if (bow)
        shown_object::SetShown(ui->cancelActionButton,
                               player.IsLocal() && player.bow && player.bow->CanCancelAttack());

    // The pointer is null unless the player stands with this pistol in hand, and the flags below
    // then come out false, which hides both buttons.
    SignalPistol* pistol = standing && held == ItemType::SignalPistol ? player.signalPistol.get() : nullptr;
    const bool canShoot = pistol && pistol->CanShoot();
    const bool pistolEmpty = pistol && !canShoot && pistol->NeedReloading();
    shown_object::SetShown(ui->buttonShot, canShoot);
    shown_object::SetShown(ui->buttonReload, pistolEmpty);
    // canShoot and pistolEmpty exclude each other, so a call either shoots or reloads.
    if (canShoot && !doActionFrame && ShootReleased(*input)) {
        doActionFrame = true;
        pistol->Shoot();
    } else if (pistolEmpty && !doActionFrame && ReloadPressed(*input)) {
        doActionFrame = true;
        pistol->Reload();
    }

    // Same pattern as the pistol. The held item has a single type, so at most one of the two
    // pointers is set.
    Flashlight* light = standing && held == ItemType::Flashlight ? player.flashlight.get() : nullptr;
    const bool canSwitch = light && light->CanSwitchOn();
    const bool lightEmpty = light && !canSwitch && light->NeedReloading();
    shown_object::SetShown(ui->buttonSwitchLight, canSwitch);
    shown_object::SetShown(ui->buttonReloadFlashlight, lightEmpty);
    if (canSwitch && !doActionFrame && ShootReleased(*input)) {
        doActionFrame = true;
        light->ToggleSwitch();
    } else if (lightEmpty && !doActionFrame && ReloadPressed(*input)) {
        doActionFrame = true;
        light->Reload();
    }
}

// Releases the chest and ends the local player's chest pose. A second call finds no opened chest
// and does nothing.
void Interactions::OnCloseChest() {
    Player* player = PlayerOwner();
    if (!OpenedChest) return;
    // Cleared before UpdateChest, so the chest is handed over without a user. OpenedChest itself
    // is reset last because the calls between still need it.
    OpenedChest->ActiveUser = nullptr;
    if (player && player->IsLocal()) {
        if (player->armsAnimator) player->armsAnimator->SetChestInteraction(false);
        if (player->AdditionalRPCs) player->AdditionalRPCs->UpdateChest(*OpenedChest);
    }
    OpenedChest = nullptr;
}
