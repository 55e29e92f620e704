/*
 * Gives a rock rolled loot, hit points and a pickup that does not wait for an animation.
 * GenerateLoot fills the cell and keeps the count in rolledCount, hits lower HP through
 * OnTakenDamage, and OnPickUp gives out the loot.
 */
#include "game/items/MineralPickable.hpp"

#include "engine/core/App.hpp"
#include "engine/math/Random.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/network/MineralPickableParamsSync.hpp"
#include "game/player/damage/MineralDamagable.hpp"

void MineralPickable::Awake() {
    IslandResourcePickable::Awake();
    MineralPickableParamsSync::AddMineralPickables(*this);
}

Torvane::Island::ItemReward MineralPickable::GenerateLoot() {
    // The + 1 lets maxCount itself be rolled: 2 and 4 can give 2, 3 or 4.
    rolledCount = engine::SharedRandom().Range(minCount, maxCount + 1);
    slotModel->Init(1);
    slotModel->AddToModel(0, resourceItemType, rolledCount);
    UpdateSlotModel();
    return Torvane::Island::MakeItemReward(resourceItemType, rolledCount);
}

void MineralPickable::SetInternalId(int32_t id) {
    BasePickable::SetInternalId(id);
    if (auto* damagable = GetComponent<MineralDamagable>()) damagable->SetOverrideDamagableId(id);
}

void MineralPickable::OnTakenDamage(int32_t countDamage, bool pickupOnDeath) {
    HP -= static_cast<float>(countDamage);
    if (IsDead() && pickupOnDeath) OnPickUp();
}

void MineralPickable::OnPickUp() {
    pickedUp = true;
    const bool allTaken = PickupSlotModel(true, true);
    RedrawHotbar();
    if (allTaken) {
        PlayPickupSound();
    } else {
        // The rest is copied out and dropped before the cell is reset, as the reset would lose its
        // item and quantity.
        const auto rest = slotModel->GetSlotModelAt(0);
        auto* entities = Torvane::EntitiesManager::Instance();
        if (rest && rest->quantity > 0 && entities) entities->DropItemGround(*rest);
        slotModel->ResetSlotAt(0);
        UpdateOrDestroy(true);
    }
    // Reports the full rolled count, even when part of it was dropped.
    ReportIslandPickup(resourceItemType, rolledCount);
}
