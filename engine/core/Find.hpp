#pragma once

#include <string_view>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

// Components of type T on live objects of every loaded scene, in the objects' creation order;
// only objects active in the hierarchy unless includeInactive.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    App::Current().objects().ForEachLive([&](SceneObject& object) {
        if (!includeInactive && !object.activeInHierarchy()) return;
        for (T* c : object.GetComponents<T>()) found.push_back(c);
    });
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    const ObjectRegistry& objects = App::Current().objects();
    for (size_t i = 0; i < objects.size() && !found; ++i) {
        SceneObject* object = objects.at(i);
        if (object->IsDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
        found = object->GetComponent<T>();
    }
    return found;
}

// The first live, active object with the tag; null when none.
SceneObject* FindObjectWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
// The first live, active object with the name; null when none.
SceneObject* FindObjectByName(std::string_view name);

}  // namespace engine
