/*
 * Moves a plain item's contents into the inventory and removes the object once it is empty. The
 * first callback does the pickup and its rewards, the second calls AfterTake and clears the
 * player's last pickup.
 */
#include "game/items/ItemPickable.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"

void ItemPickable::OnPickUp(Player& player) {
    engine::Ref<Player> taker(player);
    engine::Ref<ItemPickable> self(*this);
    // Shared by both callbacks, because the result is written in the first and read in the second,
    // after OnPickUp's own locals may be gone.
    auto allTaken = std::make_shared<bool>(false);
    TakeWithAnimation(
        player,
        [self, taker, allTaken] {
            if (!self) return;
            *allTaken = self->PickupSlotModel(false, false);
            if (*allTaken) {
                if (taker && taker->Stats) taker->Stats->AddExp(AddExpType::PickupItem, 1);
                PlayPickupSound();
            }
            RedrawHotbar();
            if (taker) RefreshSaveRecord(*taker);
        },
        [self, taker, allTaken] {
            if (self) self->AfterTake(*allTaken);
            if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
        });
}

void ItemPickable::AfterTake(bool allTaken) {
    if (allTaken) engine::Destroy(gameObject());
}
