#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

// The objects of a list of references as pointers, null for the absent ones, for the extension
// helpers that take pointers and warn about the absent ones.
inline std::vector<engine::SceneObject*> RawObjects(
    const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    std::vector<engine::SceneObject*> raw;
    raw.reserve(objects.size());
    for (const engine::Ref<engine::SceneObject>& object : objects) raw.push_back(object.get());
    return raw;
}
