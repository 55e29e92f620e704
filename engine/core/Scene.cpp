/*
 * Reports a scene's live roots, leaving out those already destroyed but still listed.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"

namespace engine {

size_t Scene::rootCount() const {
    // Outside an unload the list's size is the answer; during one, 3 listed roots with 1 destroyed
    // count as 2.
    if (!unloading_) return roots_.size();
    return static_cast<size_t>(std::count_if(
        roots_.begin(), roots_.end(), [](const Transform* t) { return !t->gameObject().IsDestroyed(); }));
}

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* t : roots_)
        if (!t->gameObject().IsDestroyed()) roots.push_back(&t->gameObject());
    return roots;
}

}  // namespace engine
