#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.hpp"

namespace engine {

class SceneObject;
class Transform;

// A loaded scene: its name and root objects in sibling order.
class Scene final : public Object {
public:
    Scene(std::string name, int handle) : Object(std::move(name)), handle_(handle) {}

    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    size_t rootCount() const;
    std::vector<SceneObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend class Lifecycle;

    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;  // destroyed roots stay listed until the unload ends
    std::vector<Transform*> roots_;
};

}  // namespace engine
