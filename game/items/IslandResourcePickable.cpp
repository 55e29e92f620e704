/*
 * Runs a world pickup that holds one unit of a resource and hands it to the player. Awake prepares
 * layer, tag and cell model and may fill the cell; OnPickUp then does its work in two callbacks
 * given to TakeWithAnimation. Removal goes through CallDestroy, which acts only when
 * destroyAfterPickup is set.
 */
#include "game/items/IslandResourcePickable.hpp"

#include <bit>

#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_Layers.hpp"

void IslandResourcePickable::Awake() {
    BasePickable::Awake();
    SetPickable();
    if (initOnCreate) GenerateLoot();
}

void IslandResourcePickable::SetPickable() {
    // The layer constant is a bit mask, while SetLayer takes an index, so the lowest set bit is
    // counted: a mask of 8 (binary 1000) gives 3.
    gameObject().SetLayer(std::countr_zero(static_cast<uint32_t>(z_Layers::lmPickable)));
    gameObject().SetTag("Pickable");
    if (!slotModel) slotModel = GetComponent<SlotModel>();
    if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
}

Torvane::Island::ItemReward IslandResourcePickable::GenerateLoot() {
    slotModel->Init(1);
    slotModel->AddToModel(0, resourceItemType, 1);
    UpdateSlotModel();
    return Torvane::Island::MakeItemReward(resourceItemType, 1);
}

bool IslandResourcePickable::CanPickup() const {
    if (playerEquipmentItem == Torvane::ItemType::None) return true;
    const Player* player = Player::Instance();
    return player && player->Inventory && player->Inventory->HasItemInHand(playerEquipmentItem);
}

void IslandResourcePickable::OnPickUp(Player& player) {
    engine::Ref<Player> taker(player);
    // The callbacks hold references instead of raw pointers and test them first, since either
    // object may be gone when they run.
    engine::Ref<IslandResourcePickable> self(*this);
    TakeWithAnimation(
        player,
        [self] {
            if (!self) return;
            if (self->slotModel->IsQuantityItemZero()) {
                if (auto* toasts = TopMessagingInfoController::Instance())
                    toasts->ShowMessage(
                        engine::Localization::Current().GetText("Island/ResourceItem/NothingFound"));
                return;
            }
            const bool allTaken = self->PickupSlotModel(true, true);
            RedrawHotbar();
            // A partial take still redraws the hotbar, but plays no sound and reports nothing.
            if (!allTaken) return;
            PlayPickupSound();
            ReportIslandPickup(self->resourceItemType, 1);
        },
        [taker] {
            if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
        });
}

void IslandResourcePickable::CallDestroy() {
    if (!destroyAfterPickup) return;
    engine::Destroy(destroyObject ? *destroyObject : gameObject());
}

void IslandResourcePickable::OnUpdateSlotModel() {
    if (slotModel->IsQuantityItemZero()) CallDestroy();
}
