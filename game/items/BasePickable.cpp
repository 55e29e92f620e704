#include "game/items/BasePickable.hpp"

#include "engine/core/Find.hpp"

void BasePickable::UpdateIds() {
    int32_t next = 0;
    for (BasePickable* pickable : engine::FindObjectsOfType<BasePickable>()) pickable->internalId = next++;
}

std::vector<int32_t> BasePickable::AllInternalIds() {
    std::vector<int32_t> ids;
    for (const BasePickable* pickable : engine::FindObjectsOfType<BasePickable>())
        ids.push_back(pickable->internalId);
    return ids;
}
