#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/storage/Chest.hpp"

// The use point of a storage piece. A use takes the storage for the user; the local user opens it:
// the storage becomes the player's opened chest, takes its snapshot (so closing it sends only the
// cells that changed) and the chest window shows it. Locks and two players opening at once come
// with the storage pieces.
class ChestInteractionObject : public InteractionObject {
public:
    engine::Ref<::Chest> Chest;

    void Interact(Player& instigator, bool forceAction) override;
    void OpenChest(Player& player);
};
