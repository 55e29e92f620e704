#include "engine/core/Scene.hpp"

#include "engine/core/SceneObject.hpp"

namespace engine {

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* t : roots_) roots.push_back(&t->gameObject());
    return roots;
}

}  // namespace engine
