/*
 * Puts a weapon and, for bows and crossbows, its ammunition into a slot model, then lets the
 * object fall, float and be taken. Enabling starts the fall with floating off; the first contact
 * with a trigger tagged Water switches to floating, once per enabling. UpdateViews follows the
 * last cell, which ties it to the order in which Init fills the cells.
 */
#include "game/items/PvPItemPickable.hpp"

#include <numeric>

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/FallingBody.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"

namespace {

using Torvane::ItemType;

int32_t QuantitySum(const Torvane::UI::Slots::SlotModel& model) {
    return std::accumulate(model.quantity.begin(), model.quantity.end(), 0);
}

}  // namespace

void PvPItemPickable::Init(const SlotModel_t& record) {
    if (!slotModel) slotModel = GetComponent<SlotModel>();
    if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
    std::vector<SlotModel_t> cells;
    const ItemType weapon = record.itemType();
    if (weapon == ItemType::Bow || weapon == ItemType::Crossbow) {
        const ItemType ammo = weapon == ItemType::Bow ? ItemType::BowArrow_Level1 : ItemType::CrossbowBolt;
        const auto* database = Torvane::Database::DatabaseItem::Instance();
        const int32_t stack = database ? database->GetMaxStack(ammo) : 1;
        cells.push_back(SlotModel_t{static_cast<int32_t>(ammo), 0, stack, stack, std::string()});
    }
    // The weapon must come last, because UpdateViews picks the model by propID.back(); with the
    // ammunition behind it, the view would follow the arrows or bolts.
    cells.push_back(record);
    slotModel->Init(cells);
    UpdateViews();
    UpdateSlotModel();
}

void PvPItemPickable::UpdateViews() {
    const int32_t last = slotModel && slotModel->length() > 0 ? slotModel->propID.back() : 0;
    for (const ItemView& view : ItemViews)
        if (view.Model) view.Model->SetActive(static_cast<int32_t>(view.ItemType) == last);
}

void PvPItemPickable::OnEnable() {
    BasePickable::OnEnable();
    isWaterActive = false;
    if (!rig) rig = GetComponent<engine::Rigidbody>();
    FallingBody::Fall(gameObject(), rig, hookableTrigger);
    if (waterFloating) waterFloating->SetEnabled(false);
}

void PvPItemPickable::OnTriggerEnter(engine::Collider& other) {
    if (isWaterActive || !other.gameObject().CompareTag("Water")) return;
    FallingBody::Float(gameObject(), rig, hookableTrigger);
    isWaterActive = true;
    if (waterFloating) {
        waterFloating->SetEnabled(true);
        waterFloating->Init();
    }
}

void PvPItemPickable::OnPickUp(Player& player) {
    engine::Ref<Player> taker(player);
    engine::Ref<PvPItemPickable> self(*this);
    // The callback may run after the weapon or the player is gone, so both are captured as refs
    // and tested before use.
    TakeWithAnimation(player,
                      [self, taker] {
                          if (!self || !self->slotModel) return;
                          const int32_t before = QuantitySum(*self->slotModel);
                          const bool allTaken = self->PickupSlotModel(false, false);
                          // A partial take counts too: 20 arrows and a bow add up to 21, and if
                          // only the arrows fit, the sum falls to 1, which is enough for the sound
                          // and, in a room, for UpdateOrDestroy.
                          if (allTaken || QuantitySum(*self->slotModel) < before) {
                              if (LobbyController::InRoom()) self->UpdateOrDestroy(true);
                              PlayPickupSound();
                          }
                          RedrawHotbar();
                          if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
                      },
                      {});
}
