/*
 * Tests a screen point against the enabled masks on an object and its ancestors, failing at the
 * first rectangle that excludes it.
 */
#include "engine/ui/Mask.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

bool InsideMasks(const SceneObject& object, const Vector2& screenPoint) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* mask = t->gameObject().GetComponent<Mask>();
        // A disabled mask, or one without a RectTransform, limits nothing.
        if (!mask || !mask->isActiveAndEnabled()) continue;
        const auto* rect = t->gameObject().GetComponent<RectTransform>();
        if (rect && !rect->Contains(screenPoint)) return false;
    }
    return true;
}

}  // namespace engine::ui
