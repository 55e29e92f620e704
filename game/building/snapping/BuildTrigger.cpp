/*
 * Keeps the per-app list of enabled snap sets and switches a set between showing the snap object
 * of the type being built and hiding everything. Activate records the type and its rotate
 * behaviour; Deactivate reads both later to decide which rotations to clear and which further
 * previews to take back, so the two work as a pair. Previews go back through ResetPhantom, which
 * hangs them under the preview manager when there is one. Colliders are also numbered in hierarchy
 * order, so one can be referred to by an integer and found again.
 */
#include "game/building/snapping/BuildTrigger.hpp"

#include <algorithm>

#include "engine/core/AppStatics.hpp"
#include "engine/core/Transform.hpp"
#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/building/snapping/BaseBuildTriggerCollider.hpp"

namespace Torvane::Building {

namespace {

struct SnapSetCache {
    std::vector<engine::Ref<BuildTrigger>> sets;
};

// Every transform at and below the object, inactive ones included.
void ResetRotations(engine::Transform& transform) {
    // The passed transform keeps its own rotation; only its descendants are turned back to
    // identity.
    for (engine::Transform* child : transform.children()) {
        child->SetLocalRotation(engine::kIdentityRotation);
        ResetRotations(*child);
    }
}

}  // namespace

std::vector<engine::Ref<BuildTrigger>>& BuildTrigger::Cache() {
    return engine::AppStatic<SnapSetCache>::Get().sets;
}

const std::map<Enums::BuildItemId, engine::Ref<engine::SceneObject>>& BuildTrigger::TriggersCache() {
    // A flag, not an emptiness test, marks the map as built, so a set without triggers does not
    // repeat the work. For a duplicate type emplace keeps the first entry, and later edits of
    // `Triggers` do not reach the map.
    if (!triggersCacheBuilt_) {
        triggersCacheBuilt_ = true;
        for (const BuildTriggerData& entry : Triggers)
            triggersCache_.emplace(entry.buildItemId, entry.trigger);
    }
    return triggersCache_;
}

void BuildTrigger::OnEnable() {
    Cache().push_back(this);
}

void BuildTrigger::OnDisable() {
    // References that have become empty are dropped in the same pass as this set.
    std::erase_if(Cache(),
                  [this](const engine::Ref<BuildTrigger>& set) { return !set || set.get() == this; });
}

void BuildTrigger::Activate(Enums::BuildItemId type, bool activateFreePlacement) {
    const auto& triggers = TriggersCache();
    if (const auto found = triggers.find(type); found != triggers.end() && found->second)
        found->second->SetActive(true);
    if (activateFreePlacement && freePlacementTriggersRoot) freePlacementTriggersRoot->SetActive(true);
    // Recorded even when the set has no snap object for the type, because Deactivate matches the
    // manager's preview lists against it.
    lastItemId = type;
    const PhantomManager* previews = PhantomManager::Instance();
    lastRotateBehavior = previews ? previews->GetRotateBehavior(type) : RotateBuildingType::None;
}

void BuildTrigger::Deactivate() {
    PhantomManager* previews = PhantomManager::Instance();
    engine::Transform* restoreParent = previews ? &previews->transform() : nullptr;
    for (const auto& [type, trigger] : TriggersCache()) {
        if (!trigger) continue;
        trigger->SetActive(false);
        // Rotation is cleared only under the snap object of the last activated type; the others
        // are just hidden.
        if (type == lastItemId && lastRotateBehavior == RotateBuildingType::Only45)
            ResetRotations(trigger->transform());
        if (PhantomScript* preview = previews ? previews->CachedPhantom(type) : nullptr)
            ResetPhantom(*preview, restoreParent);
    }
    if (previews) {
        for (const PhantomTriggerParentData& entry : previews->PhantomParents) {
            if (entry.BuildItemId != lastItemId) continue;
            if (entry.defaultPhantom) ResetPhantom(*entry.defaultPhantom, restoreParent);
            for (const PhantomParent& parent : entry.PhantomParents)
                if (parent.phantomScript) ResetPhantom(*parent.phantomScript, restoreParent);
        }
    }
    if (freePlacementTriggersRoot) {
        for (PhantomScript* preview : freePlacementTriggersRoot->GetComponentsInChildren<PhantomScript>())
            ResetPhantom(*preview, restoreParent);
        freePlacementTriggersRoot->SetActive(false);
    }
}

void BuildTrigger::ResetPhantom(PhantomScript& preview, engine::Transform* restoreParent) {
    preview.transform().SetParent(restoreParent, false);
    // The position is relative to the new parent, so it is zeroed after the reparenting. The local
    // rotation is not reset here.
    preview.transform().SetLocalPosition(engine::Vector3{0.0f});
    preview.MarkFreshlyShown();
    preview.DisableRenderers();
    preview.Deactivate();
}

PhantomScript* BuildTrigger::LastPhantom() const {
    const PhantomManager* previews = PhantomManager::Instance();
    return previews ? previews->CachedPhantom(lastItemId) : nullptr;
}

void BuildTrigger::FillColliders() {
    baseBuildTriggerColliders_.clear();
    for (BaseBuildTriggerCollider* collider : GetComponentsInChildren<BaseBuildTriggerCollider>(true))
        baseBuildTriggerColliders_.emplace_back(collider);
}

int BuildTrigger::GetChildIndex(const BaseBuildTriggerCollider& collider) {
    if (baseBuildTriggerColliders_.empty()) FillColliders();
    // With colliders A, B and C in hierarchy order, B gives 1 and GetChildByIndex(1) gives B
    // again. An unlisted collider gives -1, which GetChildByIndex answers with null.
    for (size_t i = 0; i < baseBuildTriggerColliders_.size(); ++i)
        if (baseBuildTriggerColliders_[i] == &collider) return static_cast<int>(i);
    return -1;
}

BaseBuildTriggerCollider* BuildTrigger::GetChildByIndex(int index) {
    if (baseBuildTriggerColliders_.empty()) FillColliders();
    if (index < 0 || index >= static_cast<int>(baseBuildTriggerColliders_.size())) return nullptr;
    return baseBuildTriggerColliders_[static_cast<size_t>(index)].get();
}

}  // namespace Torvane::Building
