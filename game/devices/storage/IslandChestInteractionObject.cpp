#include "game/devices/storage/IslandChestInteractionObject.hpp"

::Chest* IslandChestInteractionObject::FindChest(int32_t id) {
    for (const engine::Ref<InteractionObject>& use : Cache()) {
        auto* quest = dynamic_cast<IslandChestInteractionObject*>(use.get());
        if (quest && quest->Id() == id) return quest->chest.get();
    }
    return nullptr;
}
