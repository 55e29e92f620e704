/*
 * Switches a scene object directly or, given a component, the object that carries it, so hiding
 * one component hides its whole object.
 */
#include "game/utils/extensions/z_BehaviourExtension.hpp"

namespace z_BehaviourExtension {

void Show(engine::SceneObject* object) {
    if (engine::IsAlive(object)) object->SetActive(true);
}

void Hide(engine::SceneObject* object) {
    if (engine::IsAlive(object)) object->SetActive(false);
}

void Show(engine::Component* component) {
    if (engine::IsAlive(component)) component->gameObject().SetActive(true);
}

void Hide(engine::Component* component) {
    if (engine::IsAlive(component)) component->gameObject().SetActive(false);
}

}  // namespace z_BehaviourExtension
