/*
 * Moves item views between two hand bones, using a map of saved views to know what to bring back
 * and where.
 */
#include "game/player/body/BoneReparent.hpp"

#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/utils/extensions/z_EntityExtension.hpp"

TransformLocalView BoneReparent::SaveView(engine::Transform& moved) {
    TransformLocalView view = TransformLocalView::From(moved);
    // A later save replaces the earlier one, so each trip starts from the latest first-person
    // view.
    transform2view_[&moved] = view;
    return view;
}

void BoneReparent::ApplyView(engine::Transform& moved) const {
    if (auto found = transform2view_.find(&moved); found != transform2view_.end())
        found->second.ApplyTo(moved);
}

void BoneReparent::ReparentToThirdPerson() {
    if (!Bone) return;
    // SetParent takes the child off the bone, so index 0 is the next one each time round.
    while (Bone->childCount() > 0) {
        engine::Transform& child = Bone->GetChild(0);
        // Must come before SetParent, while the child still hangs on the first-person bone.
        SaveView(child);
        child.SetParent(&transform(), false);
        z_EntityExtension::SetLayerRecursively(child.gameObject(), kThirdPersonLayer);
    }
}

void BoneReparent::ReparentToFirstPerson() {
    // Children are copied out first, since applying a view can change the child list being walked.
    std::vector<engine::Transform*> children;
    for (size_t index = 0; index < transform().childCount(); ++index)
        children.push_back(&transform().GetChild(index));
    for (engine::Transform* child : children) {
        if (!transform2view_.count(child)) continue;
        z_EntityExtension::SetLayerRecursively(child->gameObject(), kHandWeaponLayer);
        ApplyView(*child);
    }
}
