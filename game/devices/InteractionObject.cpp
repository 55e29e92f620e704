#include "game/devices/InteractionObject.hpp"

#include "engine/core/Find.hpp"

void InteractionObject::UpdateIds() {
    int32_t next = 0;
    for (InteractionObject* use : engine::FindObjectsOfType<InteractionObject>()) use->id = next++;
}
