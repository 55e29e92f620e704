#include "game/devices/InteractionObject.hpp"

#include "engine/core/Find.hpp"
#include "game/building/BasePoolingBuilding.hpp"

void InteractionObject::UpdateIds() {
    int32_t next = 0;
    for (InteractionObject* use : engine::FindObjectsOfType<InteractionObject>()) use->id = next++;
}

void InteractionObject::Fill() {
    if (!baseBuilding) baseBuilding = GetComponentInParent<Torvane::Building::BasePoolingBuilding>(true);
    if (baseBuilding) id = baseBuilding->id;
}
