/*
 * Rolls the sock's rewards into its cells and hands them to the player who takes it.
 * `GenerateLoot` has to run first, because it fills both the cells and the `rewards` list; the
 * pickup moves the cells, then reports from the list. Other peers receive the cells and destroy
 * their sock when the contents arrive empty.
 */
#include "game/items/ChristmasSockPickable.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"

std::vector<Torvane::Island::ItemReward> ChristmasSockPickable::GenerateLoot() {
    if (!slotModel) slotModel = GetComponent<SlotModel>();
    if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
    slotModel->Init(static_cast<int32_t>(InputItems.size()));
    rewards.clear();
    for (size_t i = 0; i < InputItems.size(); ++i) {
        rewards.push_back(InputItems[i].Get());
        // The cell is filled from the stored roll, not from another `Get`, so the list and the
        // cells agree.
        slotModel->AddToModel(static_cast<int32_t>(i), rewards.back().itemType, rewards.back().count);
    }
    UpdateSlotModel();
    return rewards;
}

void ChristmasSockPickable::OnPickUp(Player& player) {
    engine::Ref<Player> taker(player);
    engine::Ref<ChristmasSockPickable> self(*this);
    TakeWithAnimation(
        player,
        [self, taker] {
            if (!self) return;
            if (self->PickupSlotModel(true, true)) {
                PlayPickupSound();
                // Reported only after a complete take; otherwise the player sees the full
                // inventory message.
                for (const Torvane::Island::ItemReward& reward : self->rewards)
                    ReportIslandPickup(reward.itemType, reward.count);
            } else if (auto* toasts = TopMessagingInfoController::Instance()) {
                toasts->ShowMessage_InventoryFull();
            }
            RedrawHotbar();
            if (taker) RefreshSaveRecord(*taker);
        },
        [taker] {
            if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
        });
}

void ChristmasSockPickable::OnUpdateSlotModel() {
    if (slotModel->IsQuantityItemZero()) engine::Destroy(gameObject());
}
