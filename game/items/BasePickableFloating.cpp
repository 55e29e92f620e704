/*
 * Runs the take of a floating pickable as two steps handed to `TakeWithAnimation`. The first
 * releases the hook, moves the cells into the inventory and refreshes the hotbar and save record;
 * the second clears the player's last pickup. The steps hold Refs and test them again, since
 * either object may be gone when a step runs.
 */
#include "game/items/BasePickable.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "game/ui/BaseUIManager.hpp"

void BasePickable::TakeFloating(Player& player, const engine::Ref<WaterFloating>& floating,
                                std::function<void()> taken) {
    engine::Ref<Player> taker(player);
    engine::Ref<BasePickable> self(*this);
    TakeWithAnimation(
        player,
        [self, taker, floating, taken = std::move(taken)] {
            if (!self) return;
            BaseUIManager* ui = BaseUIManager::Instance();
            if (ui && ui->buttonInteract) ui->buttonInteract->SetActive(false);
            if (floating && floating->isHooked) {
                floating->SetHookedState(false);
                floating->UnHook(true);
            }
            // A partial take earns no experience and no sound, yet `taken` and the refreshes below
            // still run.
            if (self->PickupSlotModel(true, true)) {
                if (taker && taker->Stats) taker->Stats->AddExp(AddExpType::WaterPickupItem, 1);
                PlayPickupSound();
            }
            if (taken) taken();
            RedrawHotbar();
            if (taker) RefreshSaveRecord(*taker);
        },
        [taker] {
            if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
        });
}
