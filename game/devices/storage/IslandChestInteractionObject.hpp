#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/storage/Chest.hpp"

// The use point of an island's quest chest, on the storage's own object. Its id names the storage
// in the room's messages; its opening with pearls and the treasure window comes with the islands.
class IslandChestInteractionObject : public InteractionObject {
public:
    engine::Ref<::Chest> chest;
    int32_t pearls = 0;
    int32_t shellPearls = 0;
    // Still locked: its key or code has not opened it yet.
    bool isLocked = false;

    // The storage of the first live quest chest with the id, or null.
    static ::Chest* FindChest(int32_t id);
};
