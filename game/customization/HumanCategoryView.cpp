/*
 * Keeps recolouring local to one body model by swapping the shared materials on its renderers for
 * copies, made on the first recolouring and recoloured in place afterwards. Both views use
 * InstanceMaterials for the swap; one keeps the copies by slot, the other by the shared material's
 * address. Item states and item objects are handled separately: changing a state here does not
 * show or hide anything, so the caller has to do both.
 */
#include "game/customization/HumanCategoryView.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/customization/CustomizationContainer.hpp"
#include "game/customization/CustomizationPlayer.hpp"

std::vector<std::shared_ptr<engine::Material>> InstanceMaterials(
    CustomizationPlayer& model, const std::vector<std::shared_ptr<engine::Material>>& shared) {
    std::vector<std::shared_ptr<engine::Material>> instances(shared.size());
    for (engine::SkinnedMeshRenderer* renderer : model.SkinnedMeshRenderers()) {
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
        bool changed = false;
        for (auto& material : materials) {
            // Matching is by pointer. Once a renderer holds a copy, a second call with the same
            // shared list no longer finds it, which is why callers must keep the returned copies.
            const auto slot = std::find(shared.begin(), shared.end(), material);
            // An empty renderer slot could match an empty entry of `shared`, and copying from it
            // would dereference null.
            if (!material || slot == shared.end()) continue;
            auto& instance = instances[static_cast<size_t>(slot - shared.begin())];
            if (!instance) instance = std::make_shared<engine::Material>(*material);
            material = instance;
            changed = true;
        }
        // The replacements were made in a local list, so they reach the renderer only through this
        // call.
        if (changed) renderer->SetSharedMaterials(std::move(materials));
    }
    return instances;
}

const CustomizationItem* HumanCategoryView::ItemAt(size_t index) const {
    return index < ItemCount() ? categoryData->items[index].get() : nullptr;
}

int32_t HumanCategoryView::GetNoneItemIndex() const {
    for (size_t index = 0; index < ItemCount(); ++index)
        if (const CustomizationItem* item = ItemAt(index); item && item->isNone)
            return static_cast<int32_t>(index);
    return -1;
}

void HumanCategoryView::SetVisibleItemOnPlayer(const std::string& id, bool visible) const {
    if (!Player) return;
    for (const auto& entry : Player->allItems)
        if (entry && entry->data.id == id) entry->gameObject().SetActive(visible);
}

void HumanCategoryView::SetAlternateView(const std::string& id, bool alternate) const {
    if (!Player) return;
    for (const auto& entry : Player->allItems)
        if (entry && entry->data.id == id) entry->SetAlternateView(alternate);
}

void HumanCategoryView::SelectColor(const engine::Color& color) {
    if (!categoryData || !categoryData->hasColorChange || !Player) return;
    // After the first call the list has one slot per material, even if some are null, so the swap
    // is not repeated.
    if (instancedMaterials_.empty())
        instancedMaterials_ = InstanceMaterials(*Player, categoryData->materialsColorChanged);
    for (const auto& instance : instancedMaterials_)
        if (instance) instance->SetColor(color);
}

void HumanCategoryView::UnlockSkin(size_t index) {
    if (index < skins.size() && skins[index]) skins[index]->isLock = false;
}

void HumanCategoryView::SetSelectionState(SelectionState state) {
    for (const SkinModelRef& skin : skins)
        if (skin) skin->selectionState = state;
    // The palette is shared between views, so this changes its colours for the others too.
    if (colors)
        for (ColorSkinModel& color : colors->data) color.selectionState = state;
}

void HumanCategoryView::ResetAllPreviewState() {
    for (const SkinModelRef& skin : skins)
        if (skin && skin->selectionState == SelectionState::Preview)
            skin->selectionState = SelectionState::None;
    if (colors)
        for (ColorSkinModel& color : colors->data)
            if (color.selectionState == SelectionState::Preview) color.selectionState = SelectionState::None;
}

void HumanCategoryViewSkinColor::SelectColorSkin(const engine::Color& color) {
    selectedSkinColor = color;
    if (!instanced_ && _customizationPlayer) {
        const auto instances = InstanceMaterials(*_customizationPlayer, changeMaterials);
        // The copies come back in the order of changeMaterials, so one index serves both lists. A
        // material listed twice gets its copy only in the first slot, and the null test keeps the
        // second from overwriting it.
        for (size_t index = 0; index < changeMaterials.size(); ++index)
            if (changeMaterials[index] && instances[index])
                instancedMaterials_[changeMaterials[index].get()] = instances[index];
        // Set even when no copy was made, so later calls go straight to recolouring.
        instanced_ = true;
    }
    for (const auto& material : changeMaterials) {
        if (!material) continue;
        const auto instance = instancedMaterials_.find(material.get());
        (instance == instancedMaterials_.end() ? *material : *instance->second).SetColor(color);
    }
}

std::shared_ptr<engine::Material> HumanCategoryViewSkinColor::InstanceOf(
    const std::shared_ptr<engine::Material>& shared) const {
    const auto found = instancedMaterials_.find(shared.get());
    return found == instancedMaterials_.end() ? nullptr : found->second;
}
