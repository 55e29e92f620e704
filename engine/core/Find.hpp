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
    return App::Current().objects().components().All<T>(includeInactive);
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return App::Current().objects().components().First<T>(includeInactive);
}

// The first live, active object with the tag; null when none.
SceneObject* FindObjectWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
// The first live, active object with the name; null when none.
SceneObject* FindObjectByName(std::string_view name);

}  // namespace engine
