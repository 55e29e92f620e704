#pragma once

#include <ranges>
#include <span>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

// Layers of object trees, engine-aware absence and destruction; the object comes first.
namespace z_EntityExtension {

// The object and every descendant, inactive ones included.
void SetLayerRecursively(engine::SceneObject& object, int layer);
// As above, but a visited object whose layer is in `ignore` keeps it.
void SetLayerRecursively(engine::SceneObject& object, int layer, std::span<const int> ignore);

// Null for an absent or destroyed object.
template <class T>
T* ValueOrDefault(T* object) {
    return engine::IsAlive(object) ? object : nullptr;
}

// Destroys at the end of the frame; nothing for an absent or destroyed object.
void Destroy(engine::SceneObject* object);
void Destroy(engine::Component* component);

// A lazy view of each component's scene object, in order.
template <std::ranges::viewable_range Components>
auto GetEntities(Components&& components) {
    return std::forward<Components>(components) |
           std::views::transform(
               [](engine::Component* component) -> engine::SceneObject* { return &component->gameObject(); });
}

}  // namespace z_EntityExtension
