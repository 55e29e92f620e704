/*
 * Carries a dropped item from the player's hand to the next pickup. OnDropped fills the single
 * cell, OnEnable starts the fall, the first contact with water switches to floating, and OnPickUp
 * moves the cell to whoever takes it. The isWaterActive flag limits the switch to once per enable.
 */
#include "game/items/DropItemPickable.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/FallingBody.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

void DropItemPickable::OnDropped(const Torvane::UI::Slots::SlotModel_t& cell) {
    // Reuses a slot model already on the object and adds one only when there is none.
    if (!slotModel) {
        slotModel = GetComponent<SlotModel>();
        if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
    }
    // Cell 0 has to exist before it can be set; absent data text is stored as an empty string.
    slotModel->Init(1);
    slotModel->SetSlotModelAt(0, cell.propID, cell.propCond, cell.maxStack, cell.quantity,
                              cell.data.value_or(""));
    UpdateItemLogo();
    UpdateSlotModel();
}

void DropItemPickable::UpdateItemLogo() {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    const auto cell = slotModel ? slotModel->GetSlotModelAt(0) : std::nullopt;
    // Clears the icon when the database or the cell is missing, so an old icon does not linger.
    icon = database && cell ? database->GetIcon(cell->itemType()) : nullptr;
}

void DropItemPickable::OnEnable() {
    BasePickable::OnEnable();
    // Reset on every enable, so an object that is enabled again can fall and reach the water anew.
    isWaterActive = false;
    if (!rig) rig = GetComponent<engine::Rigidbody>();
    FallingBody::Fall(gameObject(), rig, hookableTrigger);
    // A loaded game removes the drop. The callback captures this, so OnDisable must unsubscribe or
    // it could run on a dead object.
    SaveLoadManager::GameStartedLoaded().Subscribe([this](int32_t) { CallDestroy(); }, this);
}

void DropItemPickable::OnDisable() {
    BasePickable::OnDisable();
    SaveLoadManager::GameStartedLoaded().UnsubscribeOwner(this);
}

void DropItemPickable::OnTriggerEnter(engine::Collider& other) {
    // Without this check every further water collider would splash and snap the item to the
    // surface again.
    if (isWaterActive) return;
    if (!other.gameObject().CompareTag("Water") && !other.gameObject().CompareTag("Water/SwminingZone"))
        return;
    FallingBody::Float(gameObject(), rig, hookableTrigger);
    isWaterActive = true;
    if (waterFloating) waterFloating->Init();
}

void DropItemPickable::OnPickUp(Player& player) {
    // The callback may run after either object is gone, so both are held as references that can be
    // tested instead of raw ones.
    engine::Ref<Player> taker(player);
    engine::Ref<DropItemPickable> self(*this);
    TakeWithAnimation(player,
                      [self, taker] {
                          if (!self) return;
                          if (self->waterFloating) {
                              // Releases the item from the hook before its contents are moved.
                              self->waterFloating->SetHookedState(false);
                              self->waterFloating->UnHook(false);
                          }
                          if (self->PickupSlotModel(true, true)) PlayPickupSound();
                          // The hotbar and save record are refreshed even when the pickup reports
                          // failure; only the sound depends on success.
                          RedrawHotbar();
                          if (taker) {
                              RefreshSaveRecord(*taker);
                              if (taker->Interactions) taker->Interactions->lastPickup = nullptr;
                          }
                      },
                      {});
}
