#pragma once

#include "engine/core/Event.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/ItemType.hpp"

// A door key on an island: one key, a compass marker, and actions run when it is taken.
class KeyDoorPickable : public BasePickable {
public:
    Torvane::ItemType keyType = Torvane::ItemType::KeyDoor1;
    engine::Event<> onPickupSuccessEvent;

    void OnPickUp(Player& player) override;
    // Received contents all empty: the actions run again and the key goes.
    void OnUpdateSlotModel() override;

protected:
    void Awake() override;
};
