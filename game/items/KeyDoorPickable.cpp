/*
 * Sets up a door key with one unit and a compass marker, and raises onPickupSuccessEvent when it
 * is taken. Awake fills the cell and reuses an existing marker; the key then leaves either through
 * the player's own pickup or through received contents.
 */
#include "game/items/KeyDoorPickable.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/world/CompasWorldObject.hpp"

void KeyDoorPickable::Awake() {
    BasePickable::Awake();
    if (!slotModel) slotModel = &gameObject().AddComponent<SlotModel>();
    slotModel->Init(1);
    slotModel->AddToModel(0, keyType, 1);
    UpdateSlotModel();
    auto* marker = GetComponent<CompasWorldObject>();
    if (!marker) marker = &gameObject().AddComponent<CompasWorldObject>();
    marker->markerType = CompasMarkerType::Key;
    marker->followTransform = &transform();
}

void KeyDoorPickable::OnPickUp(Player& player) {
    engine::Ref<Player> taker(player);
    engine::Ref<KeyDoorPickable> self(*this);
    TakeWithAnimation(
        player,
        [self] {
            if (!self) return;
            // Without room for the key, the sound, the report and the event are all skipped, and
            // only the hotbar is redrawn.
            if (self->PickupSlotModel(true, true)) {
                PlayPickupSound();
                ReportIslandPickup(Torvane::ItemType::KeyDoor1, 1);
                self->onPickupSuccessEvent.Raise();
            }
            RedrawHotbar();
        },
        [taker] {
            if (taker && taker->Interactions) taker->Interactions->lastPickup = nullptr;
        });
}

void KeyDoorPickable::OnUpdateSlotModel() {
    // One cell that still holds units keeps the key in the world.
    if (!slotModel->IsQuantityItemZero()) return;
    onPickupSuccessEvent.Raise();
    engine::Destroy(gameObject());
}
