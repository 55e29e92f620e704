#pragma once

#include <ranges>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/utils/extensions/z_EntityExtension.hpp"

// Showing, hiding, enabling and finding components; the object comes first. Absent or destroyed
// objects are null pointers or dead objects, which Show and Hide skip silently.
namespace z_BehaviourExtension {

void Show(engine::SceneObject* object);
void Hide(engine::SceneObject* object);
void Show(engine::Component* component);
void Hide(engine::Component* component);

// Skips absent elements with the warning "Object is null <position>".
template <std::ranges::range Objects>
void SetActive(const Objects& objects, bool active) {
    int position = 0;
    for (engine::SceneObject* object : objects) {
        if (engine::IsAlive(object))
            object->SetActive(active);
        else
            engine::LogWarning("Object is null " + std::to_string(position));
        ++position;
    }
}
template <std::ranges::range Objects>
void Show(const Objects& objects) {
    SetActive(objects, true);
}
template <std::ranges::range Objects>
void Hide(const Objects& objects) {
    SetActive(objects, false);
}

inline void SetActive(engine::Component& component, bool active) {
    component.gameObject().SetActive(active);
}
// Every element must be present.
template <std::ranges::range Components>
void SetComponentsActive(const Components& components, bool active) {
    for (engine::Component* component : components) SetActive(*component, active);
}
template <std::ranges::range Behaviours>
void SetEnabled(const Behaviours& behaviours, bool enabled) {
    for (engine::Behaviour* behaviour : behaviours) behaviour->SetEnabled(enabled);
}

template <class T>
bool HasComponent(const engine::SceneObject& object) {
    return object.GetComponent<T>() != nullptr;
}
template <class T>
bool HasComponent(const engine::Component& component) {
    return HasComponent<T>(component.gameObject());
}

template <class T>
T& GetOrAddComponent(engine::SceneObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}
template <class T>
T& GetOrAddComponent(engine::Component& component) {
    return GetOrAddComponent<T>(component.gameObject());
}

// Destroys, at the end of the frame, the first T on the component's object.
template <class T>
void RemoveComponent(engine::Component& component) {
    if (T* found = component.gameObject().GetComponent<T>()) z_EntityExtension::Destroy(found);
}

}  // namespace z_BehaviourExtension
