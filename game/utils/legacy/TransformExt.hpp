#pragma once

#include <limits>
#include <ranges>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/ui/RectTransform.hpp"

class Player;

// Single Euler axes, clearing children, nearest elements and the owning components up the parents.
namespace Torvane::Utils::Extension::TransformExt {

void SetXLocalRotation(engine::Transform& transform, float angle);
void SetYLocalRotation(engine::Transform& transform, float angle);
void SetZLocalRotation(engine::Transform& transform, float angle);

// Destroys every direct child's object, at once or at the end of the frame.
engine::ui::RectTransform& Clear(engine::ui::RectTransform& transform, bool immediate = false);

// The element whose transform is nearest to `position`; the first of equally near ones; null for
// none.
template <std::ranges::range Components>
std::ranges::range_value_t<Components> GetNearest(const engine::Vector3& position,
                                                  const Components& components) {
    std::ranges::range_value_t<Components> nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (auto component : components) {
        const float distance = engine::SqrMagnitude(component->transform().position() - position);
        if (distance < best) {
            best = distance;
            nearest = component;
        }
    }
    return nearest;
}

// The Player of the nearest ancestor that has one, the transform itself not included.
Player* GetPlayerOwner(const engine::Transform& transform);

// The first T on the transform's object, else on its parent, and so on up to the root.
template <class T>
T* GetClosestParentComponent(const engine::Transform& transform) {
    for (const engine::Transform* t = &transform; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace Torvane::Utils::Extension::TransformExt
