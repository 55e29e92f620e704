/*
 * Numbers, indexes and owns scene objects, and frees the destroyed ones in Compact, which does
 * nothing unless NoteDestroyed was called since the last one.
 */
#include "engine/core/ObjectRegistry.hpp"

#include <limits>

#include "engine/core/Assert.hpp"

namespace engine {

SceneObject& ObjectRegistry::Add(std::unique_ptr<SceneObject> object) {
    DRIFTWOOD_ASSERT(lastOrder_ < std::numeric_limits<uint32_t>::max(), "creation order numbers last");
    // Numbers start at 1 and go on rising after Clear, so an order is not used twice.
    object->creationOrder_ = ++lastOrder_;
    object->index_ = &components_;
    // The transform was made before the object had an index, so its class is listed here.
    object->ListClass(components_.Add(object->transform()));
    objects_.push_back(std::move(object));
    return *objects_.back();
}

void ObjectRegistry::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    components_.Compact();
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->IsDestroyed(); });
    for (const auto& o : objects_) o->CompactComponents();
}

void ObjectRegistry::Clear() {
    components_.Clear();
    objects_.clear();
}

}  // namespace engine
