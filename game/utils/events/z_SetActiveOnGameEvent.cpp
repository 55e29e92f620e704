/*
 * Each raise applies the same configured `value`, so a repeated raise sets that state again
 * instead of toggling it.
 */
#include "game/utils/events/z_SetActiveOnGameEvent.hpp"

#include "game/utils/extensions/z_BehaviourExtension.hpp"

void z_SetActiveOnGameEvent::Play() {
    z_BehaviourExtension::SetActive(entities, value);
    z_BehaviourExtension::SetComponentsActive(components, value);
    z_BehaviourExtension::SetEnabled(components, value);
}
