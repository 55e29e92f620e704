/*
 * Update polls the condition its subclass supplies and raises the event when the result differs
 * from `invert`, then disables the component if asked to.
 */
#include "game/utils/behaviours/z_ConditionTriggers.hpp"

#include <stdexcept>

#include "engine/core/SceneObject.hpp"
#include "game/utils/extensions/z_VectorExtension.hpp"

void z_BaseConditionTrigger::Update() {
    if (CheckCondition() == invert) return;
    onCondition.Invoke();
    if (disableAfterCondition) SetEnabled(false);
}

bool z_NoChildrenConditionTrigger::CheckCondition() {
    for (const engine::Transform* child : transform().children())
        if (child->gameObject().activeInHierarchy()) return true;
    return false;
}

bool z_MaxDistanceConditionTrigger::CheckCondition() {
    // Both points must be set before the first check; a missing one throws out of Update instead
    // of counting as too far.
    if (!point1 || !point2) throw std::logic_error("z_MaxDistanceConditionTrigger: a point is missing");
    return z_VectorExtension::DistanceTo(*point1, *point2) <= maxDistance;
}
