/*
 * Turns what the player looks at and holds into actions and on-screen buttons. HandleInteract
 * casts from the camera and passes a tagged hit to TakeThat or InteractWith, while HandleUsing and
 * HandleEatButtons choose buttons by the held item and HandleResting offers the way out of a bed
 * or seat. They share doActionFrame, which marks an action as taken, and lastInteractionObject,
 * which gives a targeted object priority over the held item. HandleInteract sets the latter, so it
 * has to run before HandleUsing for the choice to be current. The RPC methods repeat interactions
 * and standing up on other machines.
 */
#include <algorithm>
#include <span>
#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/physics/Collider.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/SittingInteractionObject.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/InteractionsShared.hpp"
#include "game/player/Player.hpp"
#include "game/player/food/PlayerFoodController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/ShownObject.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/weapons/HeldTools.hpp"

using Torvane::ItemType;
using Torvane::InputSystem::InputController;
using Torvane::UI::Slots::SlotModel;

namespace {

bool Tagged(const engine::RaycastHit& hit) {
    return hit.collider && (hit.collider->gameObject().CompareTag("Pickable") ||
                            hit.collider->gameObject().CompareTag("Interactable"));
}

// The cells that put out a fire (the bucket draws water first where it can).
bool CanExtinguishFire(ItemType held) {
    return held == ItemType::BucketFull || held == ItemType::CupFull || held == ItemType::CupFat ||
           held == ItemType::WaterBottle;
}

}  // namespace

// Pauses while one of the four windows is open or the game is in another state than InGame. A
// missing UI or game manager does not count as a pause.
bool Interactions::DispatchPaused() const {
    const BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && (IsOpen(ui->CraftingWindow) || IsOpen(ui->InventoryWindow) || IsOpen(ui->BuildingWindow) ||
               IsOpen(ui->ColorBrushWindow)))
        return true;
    const auto* game = Torvane::GameManager::Instance();
    return game && game->gameState() != Torvane::GameState::InGame;
}

// Keeps the cancel button visible while the player rests, and on cancel or escape picks the bed or
// seat exit. Sleeping is tested first, so the seat exit is reached only by a sitting player.
void Interactions::HandleResting(Player& player) {
    if (!player.IsSitting() && !player.IsSleeping()) return;
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui) shown_object::SetShown(ui->cancelActionButton, true);
    const auto* input = InputController::Instance();
    const bool cancel = input && (input->Input().cancelActionUp || input->Input().escapeUp);
    const auto* game = Torvane::GameManager::Instance();
    // A cancel outside InGame is dropped here, so escape does not lift the player from the seat in
    // such a state.
    if (!cancel || !game || game->gameState() != Torvane::GameState::InGame) return;
    doActionFrame = true;
    if (ui) shown_object::SetShown(ui->cancelActionButton, false);
    if (player.IsSleeping()) {
        GetUpFromBed();
    } else {
        GetUpFromSeat();
    }
}

// Returns the nearest tagged hit that the first surface does not hide, or an empty hit whose
// collider is null; callers must test the collider.
engine::RaycastHit Interactions::RaycastInteract() {
    Player* player = PlayerOwner();
    const LayerManager* layers = LayerManager::Instance();
    if (!player || !player->cameraControll || !layers) return {};
    const int count = player->cameraControll->DoCameraRaycastNonAlloc(hitsInteract, kInteractionRayLength,
                                                                      layers->interactPickupLayerMask);
    if (count <= 0) return {};
    // Covers just the count entries filled by this cast, because the rest of the reused buffer may
    // hold older hits.
    const std::span<engine::RaycastHit> hits(hitsInteract.data(), static_cast<size_t>(count));
    // Sorting by distance is what makes the front entry the blocker and lets the loop below return
    // the closest match.
    std::sort(hits.begin(), hits.end(), [](const engine::RaycastHit& a, const engine::RaycastHit& b) {
        return a.distance < b.distance;
    });
    // An untagged first surface blocks what lies behind it, with two exceptions: a tagged hit on
    // the blocker's own transform or a child of it, and one whose hit point is within
    // kBlockerTolerance. A tagged handle under an untagged door is found, while an item well
    // behind that door is not.
    const engine::RaycastHit& blocker = hits.front();
    if (Tagged(blocker)) return blocker;
    for (const engine::RaycastHit& hit : hits.subspan(1)) {
        if (!Tagged(hit)) continue;
        const engine::Transform& at = hit.collider->transform();
        const bool partOfBlocker = blocker.collider && (&at == &blocker.collider->transform() ||
                                                        at.IsChildOf(blocker.collider->transform()));
        if (partOfBlocker || engine::Distance(hit.point, blocker.point) <= kBlockerTolerance) return hit;
    }
    return {};
}

// Remote copies return early, so they cannot change the local player's buttons. Besides hiding
// buttons it turns destroyMode on, so it is more than a display call.
void Interactions::ButtonDisableIteract() {
    Player* player = PlayerOwner();
    if (!player || !player->IsLocal()) return;
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->OnDisableButtons();
    destroyMode = true;
}

// Both ids are reset first, so a refused object leaves -1, which HandleInteract and HandleUsing
// read as nothing usable. On success they hold the object's ids, which HandleInteract sends to the
// other machines.
InteractionObject* Interactions::InteractWith(engine::Transform& hitObject, float distanceHit,
                                              bool forceAction, int32_t& id, int32_t& childIndex) {
    id = -1;
    childIndex = -1;
    Player* player = PlayerOwner();
    auto* use = hitObject.GetComponent<InteractionObject>();
    if (!use || !player || !use->CanInteract(distanceHit, *player)) {
        ButtonDisableIteract();
        return nullptr;
    }
    id = use->id;
    childIndex = use->ChildIndex();
    use->Interact(*player, forceAction);
    return use;
}

// Needs an owner to be present, which HandleInteract checks before calling. The object in
// lastPickup is refused, so the same one is not taken twice in a row.
void Interactions::TakeThat(engine::Transform& target) {
    auto* pickable = target.GetComponent<BasePickable>();
    if (!pickable || pickable == lastPickup.get() || !pickable->CanPickup()) {
        ButtonDisableIteract();
        return;
    }
    if (BaseUIManager* ui = BaseUIManager::Instance()) shown_object::SetShown(ui->buttonInteract, true);
    const auto* input = InputController::Instance();
    if (!input) return;
    const auto* floating = target.GetComponent<WaterFloating>();
    // A floating object that is hooked and has reachedDovo set is taken on the action input;
    // everything else needs the interaction press.
    const bool taken = floating && floating->isHooked && floating->reachedDovo ? input->Input().action
                                                                               : input->InteractionPressed();
    if (!taken) return;
    pickable->OnPickUp(*PlayerOwner());
    doActionFrame = true;
}

void Interactions::HandleInteract() {
    Player* player = PlayerOwner();
    if (!player) return;
    // A resting, building or moving player cannot interact, so the last object is told to let go
    // and is forgotten.
    if (player->IsSitting() || player->IsSleeping() || buildMode || moveMode) {
        if (lastInteractionObject) lastInteractionObject->InteractOut();
        lastInteractionObject = nullptr;
        ButtonDisableIteract();
        return;
    }
    const engine::RaycastHit hit = RaycastInteract();
    if (hit.collider) objectHit = hit.collider->transform();
    // A pickable beyond kPickupDistance falls through to the end and is treated like looking at
    // nothing. Interactable objects have no limit here, because InteractWith passes the distance
    // to CanInteract.
    if (hit.collider && hit.distance <= kPickupDistance &&
        hit.collider->gameObject().CompareTag("Pickable")) {
        TakeThat(hit.collider->transform());
        return;
    }
    if (hit.collider && hit.collider->gameObject().CompareTag("Interactable")) {
        const auto* input = InputController::Instance();
        const bool pressed = input && input->InteractionPressed();
        // Copied before InteractWith, since the interaction may change the held cell and the other
        // machines need the item as it was before use.
        std::optional<Torvane::UI::Slots::SlotModel_t> held;
        if (pressed)
            if (const SlotModel* cell = interactions_shared::HeldCell(*player))
                held = cell->GetSlotModelAt(0);
        lastInteractionObject = InteractWith(hit.collider->transform(), hit.distance, false,
                                             InteractionObjectId, InteractionObjectChildIndex);
        // Sent only by the owner, after a press with an item in the held cell and an object that
        // accepted the interaction.
        if (InteractionObjectId != -1 && view_ && view_->IsMine() && held && input &&
            input->InteractionPressed())
            view_->RPC("RPC_InteractWithObject", engine::RpcTarget::Others, InteractionObjectId,
                       InteractionObjectChildIndex, held->propID, held->propCond, held->maxStack,
                       held->quantity, held->data.value_or(std::string()));
        return;
    }
    if (lastInteractionObject) lastInteractionObject->InteractOut();
    lastInteractionObject = nullptr;
    ButtonDisableIteract();
}

void Interactions::HandleUsing() {
    Player* player = PlayerOwner();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!player || !ui) return;
    // Both parts are needed: when the object is dropped the pointer is cleared, but the id keeps
    // its last value.
    if (lastInteractionObject && InteractionObjectId != -1) {
        for (auto button :
             {&BaseUIManager::buttonAttack, &BaseUIManager::buttonBlock, &BaseUIManager::buttonExinguish,
              &BaseUIManager::buttonReload, &BaseUIManager::buttonShot, &BaseUIManager::buttonBowAttack,
              &BaseUIManager::buttonArrowTypeSwitch, &BaseUIManager::buttonReloadFlashlight,
              &BaseUIManager::buttonSwitchLight})
            shown_object::SetShown(ui->*button, false);
        // Attack and block are switched off as well as their buttons, so neither carries on while
        // an object is targeted.
        if (player->armsAnimator) player->armsAnimator->SetAttackAnim(false);
        player->SetIsBlockDamage(false);
        return;
    }
    const SlotModel* cell = interactions_shared::HeldCell(*player);
    const ItemType held = cell ? cell->GetItemType() : ItemType::None;
    const auto set = [&](engine::Ref<engine::SceneObject> BaseUIManager::*button, bool shown) {
        shown_object::SetShown(ui->*button, shown);
    };
    // A player who is not in the staying state gets no melee, block or extinguisher button, but
    // the ranged buttons are still updated.
    if (!player->IsStaying()) {
        set(&BaseUIManager::buttonExinguish, false);
        set(&BaseUIManager::buttonBlock, false);
        set(&BaseUIManager::buttonAttack, false);
        HandleRangedButtons(*player, held);
        return;
    }
    // Water comes first: a full bucket aimed at the sea is handled there, and TryFireExtinguish
    // runs only when that returns false. For other items HandleSeaWater returns false right away.
    if (!HandleSeaWater(*player) && CanExtinguishFire(held)) TryFireExtinguish();
    // Cases set only the buttons they name and leave the rest as they were; the default case,
    // which also covers an empty hand, hides all three.
    switch (held) {
        case ItemType::Spear:
        case ItemType::MetalSpear:
            set(&BaseUIManager::buttonAttack, true);
            set(&BaseUIManager::buttonBlock, true);
            HandleSpear(*player);
            break;
        case ItemType::Katana:
        case ItemType::Knukle:
        case ItemType::Mace:
        case ItemType::Whip:
        case ItemType::ThrowingAxe:
            set(&BaseUIManager::buttonAttack, true);
            set(&BaseUIManager::buttonBlock, true);
            break;
        case ItemType::Extinguisher:
            set(&BaseUIManager::buttonExinguish, true);
            // Skipped if something else, such as a pickup, has already used up this frame's
            // action.
            if (!doActionFrame && player->extinguisher) player->extinguisher->OnUsing();
            break;
        case ItemType::Crossbow:
        case ItemType::Bow:
            set(&BaseUIManager::buttonBlock, true);
            break;
        case ItemType::Pickaxe:
            set(&BaseUIManager::buttonAttack, true);
            set(&BaseUIManager::buttonBlock, false);
            break;
        default:
            set(&BaseUIManager::buttonAttack, false);
            set(&BaseUIManager::buttonBlock, false);
            set(&BaseUIManager::buttonExinguish, false);
            break;
    }
    HandleRangedButtons(*player, held);
}

// Reads whether the sit, sleep and interact buttons are shown, so it must run after the methods
// that set them, or it judges by old values.
void Interactions::HandleEatButtons() {
    Player* player = PlayerOwner();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!player || !ui) return;
    auto* food = player->GetComponentInChildren<PlayerFoodController>(true);
    const bool busy = doActionFrame || (player->armsAnimator && player->armsAnimator->EatAnimNow) ||
                      (player->fpsController && player->fpsController->isSwimming) ||
                      IsShown(ui->buttonSit) || IsShown(ui->buttonSleep) || IsShown(ui->buttonInteract);
    SlotModel* cell = interactions_shared::HeldCell(*player);
    if (busy || !food || !cell) {
        shown_object::SetShown(ui->buttonEat, false);
        shown_object::SetShown(ui->buttonHeal, false);
        return;
    }
    using Status = PlayerFoodController::EatStatus;
    const Status status = food->GetEatStatus(static_cast<int32_t>(cell->GetItemType()));
    // Both heal results show the heal button, even the one that refuses, and the eat button takes
    // the remaining results except None. The two are therefore never shown together.
    const bool heal = status == Status::ICantHeal || status == Status::YesICanHeal;
    shown_object::SetShown(ui->buttonEat, status != Status::None && !heal);
    shown_object::SetShown(ui->buttonHeal, heal);
    const auto* input = InputController::Instance();
    // The same input serves eating and healing; a click that lands on the UI is left out.
    if (input && input->Input().eatDown && !InputController::IsClickDownUI()) food->TryEatThis(*cell);
}

// Writes the sender's item into this copy's held cell before the interaction, so the object reacts
// to the same item here. The action is forced, because no key is pressed on this machine. If the
// object is not found, the cell has still been updated.
void Interactions::RPC_InteractWithObject(int32_t interactionObjectId, int32_t interactionObjectChildIndex,
                                          int32_t propID, int32_t propCond, int32_t maxStack,
                                          int32_t quantity, std::string data) {
    Player* player = PlayerOwner();
    if (!player) return;
    if (SlotModel* cell = interactions_shared::HeldCell(*player))
        cell->SetSlotModelAt(0, propID, propCond, maxStack, quantity, data);
    if (InteractionObject* use = InteractionObject::Find(interactionObjectId, interactionObjectChildIndex))
        use->Interact(*player, true);
}

// Shared by bed and seat, so it clears both animations whichever was active. It also frees the
// seat, which would otherwise stay marked as in use.
void Interactions::RPC_StandUp() {
    if (currentlyUsedSitting) currentlyUsedSitting->IsCurrentlyInUse = false;
    Player* player = PlayerOwner();
    if (player && player->armsAnimator) {
        player->armsAnimator->SetSleepAnim(false, ArmsAnimator::SleepItemInteract::None);
        player->armsAnimator->SetSitAnim(false, ArmsAnimator::SitItemInteract::None);
    }
}

// Works only from the sitting state and ends in Stay, so a second call does nothing. Outside a
// room the change is made locally and no message is sent.
void Interactions::StandUp() {
    Player* player = PlayerOwner();
    if (!player || !player->IsSitting()) return;
    RPC_StandUp();
    if (LobbyController::InRoom() && view_ && view_->IsMine())
        view_->RPC("RPC_StandUp", engine::RpcTarget::Others);
    player->SetCurrentState(PlayerState::Stay);
    if (player->Inventory && player->Inventory->activeSlot) player->Inventory->activeSlot->SetButtons();
    if (BaseUIManager* ui = BaseUIManager::Instance()) ui->OnStandUp();
}

// Leaves the bed without the camera glide, the eye animation or the 1.0 s delay of the
// GetUpFromBed path. It does not switch control back on or restore the camera pitch, so a caller
// that needs these must do it separately.
void Interactions::WakeUpImmediately() {
    Player* player = PlayerOwner();
    if (!player) return;
    if (player->fpsController && player->IsLocal()) player->fpsController->isInBed = false;
    player->SetCurrentState(PlayerState::Stay);
    if (player->Inventory && player->Inventory->activeSlot) player->Inventory->activeSlot->SetButtons();
    RPC_StandUp();
    if (LobbyController::InRoom() && view_ && view_->IsMine())
        view_->RPC("RPC_StandUp", engine::RpcTarget::Others);
}
