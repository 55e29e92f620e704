#include "game/devices/InteractionObject.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "engine/core/Find.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Player.hpp"

namespace {

struct UseObjectCache {
    std::vector<engine::Ref<InteractionObject>> objects;
};

}  // namespace

std::vector<engine::Ref<InteractionObject>>& InteractionObject::cache() {
    return engine::AppStatic<UseObjectCache>::Get().objects;
}

InteractionObject* InteractionObject::Find(int32_t id, int32_t childIndex) {
    for (const engine::Ref<InteractionObject>& use : cache())
        if (use && use->id == id && use->ChildIndex() == childIndex) return use.get();
    return nullptr;
}

void InteractionObject::OnEnable() {
    cache().emplace_back(this);
}

void InteractionObject::OnDisable() {
    std::erase_if(cache(),
                  [this](const engine::Ref<InteractionObject>& use) { return !use || use.get() == this; });
}

void InteractionObject::UpdateIds() {
    int32_t next = 0;
    for (InteractionObject* use : engine::FindObjectsOfType<InteractionObject>()) use->id = next++;
}

void InteractionObject::Fill() {
    if (!baseBuilding) baseBuilding = GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true);
    if (baseBuilding) id = baseBuilding->id;
}

int32_t InteractionObject::ChildIndex() const {
    return baseBuilding ? baseBuilding->GetChildIndexIO(*this) : -1;
}

bool InteractionObject::CanInteract(float distance, Player& player) const {
    if (player.Inventory && player.Inventory->HasItemInHand(Torvane::ItemType::Axe)) return false;
    return distance <= interactionDistance;
}
