/*
 * Copies a transform's direct children into a vector before acting on them, so the loops that
 * destroy or activate children walk a snapshot that does not depend on the child list staying
 * unchanged. GetChildren alone filters by activity and reverses the order; the object list, the
 * emptiness test, removal and activation all go through it. FindByName recurses over the children
 * directly, and the reset and scale functions write straight to the transform.
 */
#include "game/utils/extensions/z_TransformExtension.hpp"

#include <algorithm>

namespace z_TransformExtension {

std::vector<engine::Transform*> GetChildren(const engine::Transform& transform, bool includeInactive,
                                            bool reverseOrder) {
    std::vector<engine::Transform*> children;
    for (engine::Transform* child : transform.children())
        if (includeInactive || child->gameObject().activeInHierarchy()) children.push_back(child);
    if (reverseOrder) std::reverse(children.begin(), children.end());
    return children;
}

std::vector<engine::SceneObject*> GetChildrenEntities(const engine::Transform& transform,
                                                      bool includeInactive) {
    std::vector<engine::SceneObject*> objects;
    for (engine::Transform* child : GetChildren(transform, includeInactive))
        objects.push_back(&child->gameObject());
    return objects;
}

bool HasChildren(const engine::Transform& transform, bool includeInactive) {
    return !GetChildren(transform, includeInactive).empty();
}

// Inactive children go too, because GetChildrenEntities includes them by default.
void RemoveChildren(engine::Transform& transform, bool immediate) {
    for (engine::SceneObject* child : GetChildrenEntities(transform)) {
        if (immediate)
            engine::DestroyImmediate(*child);
        else
            engine::Destroy(*child);
    }
}

// Works on inactive children as well; a list of active ones alone would leave nothing to switch on
// when active is true.
engine::Transform& SetActiveChildren(engine::Transform& transform, bool active) {
    for (engine::SceneObject* child : GetChildrenEntities(transform)) child->SetActive(active);
    return transform;
}

void Reset(engine::Transform& transform, bool local) {
    if (local) {
        transform.SetLocalPosition(engine::vec3::zero);
        transform.SetLocalRotation(engine::kIdentityRotation);
    } else {
        transform.SetPositionAndRotation(engine::vec3::zero, engine::kIdentityRotation);
    }
    transform.SetLocalScale(engine::vec3::one);
}

// The starting transform is matched even when inactive, but an inactive child is skipped together
// with its whole subtree.
engine::Transform* FindByName(engine::Transform& transform, std::string_view name) {
    if (transform.gameObject().name() == name) return &transform;
    for (engine::Transform* child : transform.children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        if (engine::Transform* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

void SetGlobalScale(engine::Transform& transform, const engine::Vector3& globalScale) {
    // With a local scale of one, lossyScale holds what the ancestors contribute, so the old local
    // scale cannot enter the division. Under ancestors scaled by 2, a wanted world scale of 3
    // gives a local scale of 1.5.
    transform.SetLocalScale(engine::vec3::one);
    transform.SetLocalScale(globalScale / transform.lossyScale());
}

}  // namespace z_TransformExtension
