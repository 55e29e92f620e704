/*
 * Lets any behaviour block its object's interaction without holding a blocker itself. Blocking
 * adds the component on demand; enabling merely looks for it, because a newly added blocker would
 * start forcing the group interactable every frame.
 */
#include "game/ui/windowkit/ui_InteractionBlockerExtensions.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/ui/windowkit/ui_InteractionBlocker.hpp"
#include "game/utils/extensions/z_BehaviourExtension.hpp"

namespace ui_InteractionBlockerExtensions {

void DisableInteraction(engine::Behaviour& behaviour, float time) {
    z_BehaviourExtension::GetOrAddComponent<ui_InteractionBlocker>(behaviour).DisableInteraction(time);
}

void EnableInteraction(engine::Behaviour& behaviour) {
    if (auto* blocker = behaviour.GetComponent<ui_InteractionBlocker>()) blocker->EnableInteraction();
}

}  // namespace ui_InteractionBlockerExtensions
