#pragma once

#include <memory>
#include <vector>

#include "engine/core/ComponentIndex.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

// Every scene object of an app, in creation order, and their components by class. Removal leaves a
// gap that the end of the frame closes, so iteration by index stays valid while moments run.
class ObjectRegistry {
public:
    SceneObject& Add(std::unique_ptr<SceneObject> object);
    size_t size() const { return objects_.size(); }
    SceneObject* at(size_t index) const { return objects_[index].get(); }
    // Frees destroyed objects and components; call only when no iteration runs.
    void Compact();
    void NoteDestroyed() { dirty_ = true; }
    void Clear();
    ComponentIndex& components() { return components_; }

    template <class Visit>
    void ForEachLive(Visit&& visit) const {
        for (size_t i = 0; i < objects_.size(); ++i) {
            SceneObject* object = objects_[i].get();
            if (object && !object->IsDestroyed()) visit(*object);
        }
    }

private:
    std::vector<std::unique_ptr<SceneObject>> objects_;
    ComponentIndex components_;
    uint32_t lastOrder_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
