/*
 * Builds and answers lookups from a building type to its preview object and its rotate rule.
 * BuildCache fills both maps from the previews below the manager, letting a default preview from
 * the authored parent list replace the one found in the scene. The lookups only read those maps
 * and that list, so they depend on BuildCache having run.
 */
#include "game/building/preview/PhantomManager.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/preview/PhantomScript.hpp"

namespace Torvane::Building {

const PhantomTriggerParentData* PhantomManager::ParentEntry(Enums::BuildItemId type) const {
    for (const PhantomTriggerParentData& entry : PhantomParents)
        if (entry.BuildItemId == type) return &entry;
    return nullptr;
}

void PhantomManager::BuildCache() {
    phantomsCache.clear();
    rotateBuildingTypesCache_.clear();
    for (PhantomScript* preview : GetComponentsInChildren<PhantomScript>()) {
        const PhantomTriggerParentData* entry = ParentEntry(preview->itemId);
        // When several previews share a type and no default is set, the last one in hierarchy
        // order stays in the map.
        phantomsCache[preview->itemId] =
            entry && entry->defaultPhantom ? entry->defaultPhantom.get() : preview;
    }
    // The rules are read in a second pass so that they come from the preview finally chosen,
    // including a default that replaced the scene's own.
    for (const auto& [type, preview] : phantomsCache)
        if (preview) rotateBuildingTypesCache_[type] = preview->rotateType;
}

RotateBuildingType PhantomManager::GetRotateBehavior(Enums::BuildItemId type) const {
    const auto found = rotateBuildingTypesCache_.find(type);
    return found == rotateBuildingTypesCache_.end() ? RotateBuildingType::None : found->second;
}

PhantomScript* PhantomManager::CachedPhantom(Enums::BuildItemId type) const {
    const auto found = phantomsCache.find(type);
    return found == phantomsCache.end() ? nullptr : found->second.get();
}

PhantomScript* PhantomManager::GetPhantom(Enums::BuildItemId type, Enums::BuildItemId parentType) const {
    if (parentType == Enums::BuildItemId::None) {
        // An entry for the type settles the answer here: its variant for no parent, else its
        // default, even if that is null. The cache serves only types without an entry.
        if (const PhantomTriggerParentData* entry = ParentEntry(type)) {
            for (const PhantomParent& parent : entry->PhantomParents)
                if (parent.parentBuildId == Enums::BuildItemId::None) return parent.phantomScript.get();
            return entry->defaultPhantom.get();
        }
    }
    return CachedPhantom(type);
}

void PhantomManager::FindNotUsedInRotateBuildingDatas() const {
    std::string unused;
    for (const auto& [type, preview] : phantomsCache) {
        if (rotateBuildingTypesCache_.contains(type)) continue;
        unused += (unused.empty() ? "" : ", ") + engine::EnumName(type);
    }
    engine::LogInfo("not used: " + unused);
}

}  // namespace Torvane::Building
