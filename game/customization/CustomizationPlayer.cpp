/*
 * Holds one body's look as lists of item states, one list per category view, and dresses the model
 * from them. A look comes in through UpdatePlayerModel_new, which stores the states and then
 * redraws. The queries and the purchase update walk the same states through ForEachItemState. A
 * state's position is its link to its item, so the order of categories and of the states inside
 * them must not change.
 */
#include "game/customization/CustomizationPlayer.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/network/friends/FriendListController.hpp"
#include "game/player/Player.hpp"
#include "game/player/models/PlayerHandsCustomization.hpp"

// Calls visit with the view, the item and its state, paired by index. It stops at the shorter
// list, so 5 items with 3 states visit indexes 0 to 2, and it skips a pair with a null half.
// Visitors may therefore use both without checks, but they cannot end the walk early.
template <typename Visit>
void CustomizationPlayer::ForEachItemState(Visit visit) const {
    for (const auto& view : categoryViews) {
        if (!view) continue;
        const size_t count = std::min(view->ItemCount(), view->skins.size());
        for (size_t index = 0; index < count; ++index)
            if (view->skins[index] && view->ItemAt(index))
                visit(*view, view->categoryData->items[index], view->skins[index]);
    }
}

Player* CustomizationPlayer::PlayerOwner() const {
    // Only a successful search is remembered; without a parent player the next call searches
    // again.
    if (!playerOwner_)
        if (Player* found = GetComponentInParent<Player>(true)) playerOwner_ = engine::Ref<Player>(*found);
    return playerOwner_.get();
}

void CustomizationPlayer::SetPlayerOwner(Player& owner) {
    playerOwner_ = engine::Ref<Player>(owner);
}

const std::vector<engine::SkinnedMeshRenderer*>& CustomizationPlayer::SkinnedMeshRenderers() {
    // The hierarchy is searched once, so renderers added after the first call are not picked up.
    if (!skinnedMeshRenderersFound_) {
        for (engine::SkinnedMeshRenderer* renderer :
             GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
            skinnedMeshRenderers_.emplace_back(*renderer);
        skinnedMeshRenderersFound_ = true;
    }
    // Rebuilt on each call to drop renderers that no longer exist. The caller gets a reference to
    // this member, so the next call overwrites what an earlier one returned.
    skinnedMeshRendererList_.clear();
    for (const auto& renderer : skinnedMeshRenderers_)
        if (renderer) skinnedMeshRendererList_.push_back(renderer.get());
    return skinnedMeshRendererList_;
}

void CustomizationPlayer::Start() {
    if (updatePlayerModelViewOnStart) UpdatePlayerModelView();
}

void CustomizationPlayer::UpdatePlayerModel_new(const std::string& name, const engine::Color& skinColor,
                                                const std::vector<std::vector<SkinModelRef>>& states,
                                                const std::vector<std::vector<ColorSkinModel>>& palettes) {
    // The version rises only when the owner's network view is this client's own; a remote player's
    // look leaves it as it was.
    if (playerOwner_) {
        const auto* view = playerOwner_->GetComponent<engine::NetworkView>();
        if (view && view->IsMine()) ++version;
    }
    playerName = name;
    SetSelectedIndexes(skinColor, states, palettes);
    UpdatePlayerModelView();
    // The local player's current look names it to its friends.
    if (playerOwner_ && playerOwner_.get() == Player::Instance() &&
        playerOwner_->CurrentCustomizationPlayer() == this)
        FriendListController::SetNickName(playerName);
}

void CustomizationPlayer::SetSelectedIndexes(const engine::Color& skinColor,
                                             const std::vector<std::vector<SkinModelRef>>& states,
                                             const std::vector<std::vector<ColorSkinModel>>&) {
    if (skinSubCategoryView) skinSubCategoryView->selectedSkinColor = skinColor;
    for (size_t category = 0; category < categoryViews.size() && category < states.size(); ++category) {
        HumanCategoryView* view = categoryViews[category].get();
        if (!view) continue;
        const std::vector<SkinModelRef>& applied = states[category];
        // The list is fitted to the model's own length to keep states lined up with items. With 4
        // own states, a look of [A, null] gives A followed by own states 1, 2 and 3; a look of 6
        // loses its last 2. Categories beyond the look's end are left untouched.
        std::vector<SkinModelRef> fitted = applied;
        fitted.resize(view->skins.size());
        // A state the look lacks, or holds as null, is the model's own.
        for (size_t index = 0; index < fitted.size(); ++index)
            if (!fitted[index]) fitted[index] = view->skins[index];
        view->skins = std::move(fitted);
    }
}

void CustomizationPlayer::UpdatePlayerModelView() {
    if (skinSubCategoryView) skinSubCategoryView->SelectColorSkin(skinSubCategoryView->selectedSkinColor);
    struct Worn {
        HumanCategoryView* view;
        std::shared_ptr<const CustomizationItem> item;
        engine::Color color;
    };
    std::vector<Worn> worn;
    ForEachItemState([&](HumanCategoryView& view, const auto& item, const SkinModelRef& state) {
        // Trials count here as well as selected items, since both must be visible on the model.
        if (state->selectionState != SelectionState::None)
            worn.push_back({&view, item, state->selectedColor});
    });
    // Everything is hidden before anything is shown, so pieces of the previous look disappear and
    // the loop below only has to switch on the worn ones. Several entries may share an id, and all
    // of them are shown.
    for (const auto& entry : allItems)
        if (entry) entry->gameObject().SetActive(false);
    Player* owner = PlayerOwner();
    for (const Worn& each : worn) {
        for (const auto& entry : allItems)
            if (entry && entry->data.id == each.item->id) entry->gameObject().SetActive(true);
        each.view->SelectColor(each.color);
        // A model without an owning player is still dressed and coloured; only the hands and the
        // hook are passed over.
        if (!owner) continue;
        if (owner->playerHandsCustomization)
            owner->playerHandsCustomization->OnSelectedItem(*each.item, sexPlayerType);
        if (owner->hook) owner->hook->SetHookSkin(*each.item, sexPlayerType);
    }
}

BSIPlayerSexCustomization CustomizationPlayer::GetSaveData() const {
    BSIPlayerSexCustomization data;
    data.playerName = playerName;
    if (skinSubCategoryView) data.skinColor = skinSubCategoryView->selectedSkinColor;
    for (const auto& view : categoryViews)
        data.skinModels.push_back(view ? view->skins : std::vector<SkinModelRef>{});
    return data;
}

SelectedIndexes CustomizationPlayer::GetSelectedIndexes() const {
    SelectedIndexes look;
    if (skinSubCategoryView) look.skinColor = skinSubCategoryView->selectedSkinColor;
    for (const auto& view : categoryViews) {
        look.skinModels.push_back(view ? view->skins : std::vector<SkinModelRef>{});
        look.skinColorModels.push_back(view && view->colors ? view->colors->data
                                                            : std::vector<ColorSkinModel>{});
    }
    return look;
}

std::map<std::string, SkinModelRef> CustomizationPlayer::GetSelectedSkinModels() const {
    std::map<std::string, SkinModelRef> selected;
    ForEachItemState([&](const HumanCategoryView&, const auto& item, const SkinModelRef& state) {
        // A trial is left out, so IsWorn is false for an item that is merely being previewed. If
        // an id occurs twice, emplace keeps the first state.
        if (state->selectionState == SelectionState::Selected) selected.emplace(item->id, state);
    });
    return selected;
}

bool CustomizationPlayer::IsWorn(const std::string& id) const {
    return GetSelectedSkinModels().contains(id);
}

void CustomizationPlayer::SetSkinColor(const engine::Color& color) {
    // Only stores the colour; the model shows it at the next UpdatePlayerModelView.
    if (skinSubCategoryView) skinSubCategoryView->selectedSkinColor = color;
}

void CustomizationPlayer::UnSelectAllSkinModels() {
    for (const auto& view : categoryViews)
        if (view) view->SetSelectionState(SelectionState::None);
}

SkinModelRef CustomizationPlayer::GetSkinModel(size_t category, size_t item) const {
    if (category >= categoryViews.size() || !categoryViews[category]) return nullptr;
    const auto& skins = categoryViews[category]->skins;
    return item < skins.size() ? skins[item] : nullptr;
}

bool CustomizationPlayer::IsBoughtCustomization(const std::string& id) const {
    bool bought = false;
    ForEachItemState([&](const HumanCategoryView&, const auto& item, const SkinModelRef& state) {
        // The walk runs to its end, so the earlier result is carried along; one unlocked state
        // with the id is enough, and an unknown id gives false.
        bought = bought || (item->id == id && !state->isLock);
    });
    return bought;
}

void CustomizationPlayer::OnBuyCustomization(const std::string& id) {
    ForEachItemState([&](const HumanCategoryView&, const auto& item, const SkinModelRef& state) {
        // Unlocks each state with the id but keeps its selection, so a bought trial stays on the
        // model while dropping out of GetAllPreviewStateItems.
        if (item->id == id) state->isLock = false;
    });
}

std::vector<std::shared_ptr<const CustomizationItem>> CustomizationPlayer::GetAllPreviewStateItems() const {
    std::vector<std::shared_ptr<const CustomizationItem>> items;
    ForEachItemState([&](const HumanCategoryView&, const auto& item, const SkinModelRef& state) {
        // Unlocked items being previewed are omitted, which leaves just the trials still to be
        // bought.
        if (state->selectionState == SelectionState::Preview && state->isLock) items.push_back(item);
    });
    return items;
}

void CustomizationPlayer::ResetAllPreviewState() {
    for (const auto& view : categoryViews)
        if (view) view->ResetAllPreviewState();
}
