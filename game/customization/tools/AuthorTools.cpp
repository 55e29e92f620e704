/*
 * Edits customization data in place and builds static display copies of skinned objects. The
 * functions keep no state between calls; the lists they rebuild are cleared first, so a repeated
 * call does not double the entries. The item state tools work on the states that FillModels
 * creates, and the container bake goes through the list that FindAllCustomize gathers.
 */
#include "game/customization/tools/AuthorTools.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/customization/CustomizationContainer.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace customization_tools {

void ChangeID(CustomizationItem& item, const std::string& assetName) {
    item.id = assetName;
}

void ClearFromSelfExcludeItem(CustomizationItem& item) {
    std::erase_if(item.excludeItems, [&](const auto& link) {
        // An expired link locks to null, which never equals the item, so it stays here;
        // ClearNullExcludeItem removes those.
        const auto other = link.lock();
        return other.get() == &item;
    });
}

void ClearNullExcludeItem(CustomizationItem& item) {
    std::erase_if(item.excludeItems, [](const auto& link) { return link.expired(); });
}

void SortByPriceDesc(CategoryData& category) {
    // Each entry is dereferenced, so the list must hold no null items. Prices 5, 9, 5 become 9, 5,
    // 5, with the two fives in their old order.
    std::stable_sort(category.items.begin(), category.items.end(),
                     [](const auto& a, const auto& b) { return a->price > b->price; });
}

void SortByPriceAsc(CategoryData& category) {
    std::stable_sort(category.items.begin(), category.items.end(),
                     [](const auto& a, const auto& b) { return a->price < b->price; });
}

void FillModels(HumanCategoryView& view) {
    // Earlier states are dropped. The new list runs parallel to the items, so state i belongs to
    // item i.
    view.skins.clear();
    for (size_t index = 0; index < view.ItemCount(); ++index) {
        auto state = std::make_shared<SkinModel>();
        const bool free = view.ItemAt(index)->IsFree();
        state->isLock = !free;
        // Items free, paid, free give Selected, None, None; when the first is paid, nothing is
        // selected, even if a later one is free.
        state->selectionState = index == 0 && free ? SelectionState::Selected : SelectionState::None;
        view.skins.push_back(std::move(state));
    }
}

void SetLockedAll(HumanCategoryView& view) {
    for (const SkinModelRef& state : view.skins)
        if (state) state->isLock = true;
}

void SetViewedTimestampNow(HumanCategoryView& view) {
    // Read once, so all states get the same time.
    const int64_t now = Kestrix::Utils::MyUtils::UnixTime();
    for (const SkinModelRef& state : view.skins)
        if (state) state->viewedTimestamp = now;
}

void SetCanChangeColor(HumanCategoryView& view) {
    for (const SkinModelRef& state : view.skins)
        if (state) {
            state->canChangeColor = true;
            state->selectedColor = engine::color::white;
        }
}

void Fill(CustomizationPlayer& model) {
    model.allItems.clear();
    for (CustomizationItemDataContainer* item :
         model.GetComponentsInChildren<CustomizationItemDataContainer>(true))
        model.allItems.emplace_back(*item);
}

void DisableChildrenTransforms(CustomizationPlayer& model) {
    // Only direct children are switched; deeper objects keep their own active flag.
    for (engine::Transform* child : model.transform().children()) child->gameObject().SetActive(false);
}

void FindAllCustomize(CustomizationContainer& holder) {
    holder.items.clear();
    for (CustomizationItemDataContainer* item :
         holder.GetComponentsInChildren<CustomizationItemDataContainer>(true))
        holder.items.emplace_back(*item);
}

void MarkFreeItems(CustomizationContainer& holder) {
    for (const auto& item : holder.items)
        if (item && item->data.priceShellPearl < 1)
            item->gameObject().SetName(item->gameObject().name() + "_Free");
}

namespace {

// A static copy of the renderer's current pose under the holder, with its materials.
engine::SceneObject& BakeRenderer(const engine::SkinnedMeshRenderer& skinned, const std::string& name,
                                  engine::Transform& holder) {
    // The pose is written into a new mesh, which leaves the renderer's shared mesh alone.
    auto mesh = std::make_shared<engine::Mesh>(name);
    skinned.BakeMesh(*mesh);
    engine::SceneObject& copy = engine::SceneObject::Create(name, &holder);
    // The copy sits at the holder's origin without rotation, whatever the source's own placement
    // was.
    copy.transform().SetLocalPosition(engine::Vector3(0.0f));
    copy.transform().SetLocalRotation(engine::kIdentityRotation);
    copy.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
    copy.AddComponent<engine::MeshRenderer>().SetSharedMaterials(skinned.sharedMaterials());
    return copy;
}

}  // namespace

void Bake(const CustomizationItemDataContainer& item, engine::Transform& holder) {
    // Only one renderer is taken per item, and it may be on an inactive object.
    auto* skinned = item.GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!skinned) return;
    BakeRenderer(*skinned, item.gameObject().name(), holder)
        .AddComponent<CustomizationItemDataContainer>()
        .data = item.data;
}

void BakeBody(CustomizationPlayer& model, engine::Transform& holder) {
    // Parts below an item object are left out, since they belong to the item and Bake copies them.
    for (engine::SkinnedMeshRenderer* skinned : model.SkinnedMeshRenderers())
        if (!skinned->GetComponentInParent<CustomizationItemDataContainer>(true))
            BakeRenderer(*skinned, skinned->gameObject().name(), holder);
}

void BakeAllInContainer(const CustomizationContainer& holder, engine::Transform& bakedHolder) {
    // Clearing comes first so that a new bake replaces the old copies. The source items must
    // therefore not sit below the baked holder.
    Kestrix::Utils::MyUtils::ClearChildTransforms(bakedHolder, true);
    for (const auto& item : holder.items)
        if (item) Bake(*item, bakedHolder);
}

}  // namespace customization_tools
