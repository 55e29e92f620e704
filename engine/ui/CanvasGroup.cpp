/*
 * Works out what nested groups mean for one object by walking from it up through its parents. Both
 * queries share that walk and differ in whether they stop early.
 */
#include "engine/ui/CanvasGroup.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/ComponentQuery.hpp"

namespace engine::ui {
namespace {

// Visits the enabled groups from the object up; `visit` returns false to stop.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // A group that ignores its parents is still visited itself, then ends the walk, even for
        // later groups on the same object.
        for (const CanvasGroup* group : EnabledComponents<CanvasGroup>(t->gameObject()))
            if (!visit(*group) || group->ignoreParentGroups()) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool GroupsAllowInteraction(const SceneObject& object) {
    bool allowed = true;
    // The assignment doubles as the return value, so the first group that is not interactable ends
    // the walk with false.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

float GroupAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine::ui
