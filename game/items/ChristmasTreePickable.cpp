/*
 * Offers a present that is hidden and shown again instead of destroyed. `Init` loads the cells,
 * stores the callback and activates the object; a take passes the remaining cells to that
 * callback; `CallDestroy` merely deactivates the object, so a later `Init` can bring it back.
 */
#include "game/items/ChristmasTreePickable.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/core/GameManager.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/utils/legacy/SlotModelExt.hpp"

void ChristmasTreePickable::Init(const std::vector<SlotModel_t>& records, OnPickup callback) {
    onPickup = std::move(callback);
    if (!slotModel) slotModel = GetComponent<SlotModel>();
    if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
    slotModel->Init(records);
    gameObject().SetActive(true);
}

void ChristmasTreePickable::OnPickUp(Player& player) {
    const auto* manager = Torvane::GameManager::Instance();
    // Used for both pickup flags: on an island the take updates or removes the present and a guest
    // claims it from the master, elsewhere neither happens.
    const bool onIsland = manager && manager->IsIsland;
    engine::Ref<Player> taker(player);
    engine::Ref<ChristmasTreePickable> self(*this);
    TakeWithAnimation(
        player,
        [self, taker, onIsland] {
            if (!self) return;
            // Copied before the take changes the cells, so that the difference shows what left: 10
            // before and 4 after counts as 6.
            const std::vector<SlotModel_t> before = self->slotModel->GetSlotModels();
            const bool allTaken = self->PickupSlotModel(onIsland, onIsland);
            if (allTaken) PlayPickupSound();
            const std::vector<SlotModel_t> after = self->slotModel->GetSlotModels();
            for (const SlotModel_t& taken :
                 Torvane::Utils::Extension::SlotModelExt::DiffByQuantity(before, after))
                ReportIslandPickup(taken.itemType(), taken.quantity);
            if (self->onPickup) self->onPickup(allTaken, after);
            RedrawHotbar();
            if (taker) RefreshSaveRecord(*taker);
        },
        [taker] {
            if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
        });
}

void ChristmasTreePickable::OnUpdateSlotModel() {
    // Contents received with nothing left hide the present here too.
    if (slotModel->IsQuantityItemZero()) CallDestroy();
}

void ChristmasTreePickable::CallDestroy() {
    gameObject().SetActive(false);
}
