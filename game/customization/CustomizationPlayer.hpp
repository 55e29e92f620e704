#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "game/customization/BSIPlayerCustomization.hpp"
#include "game/customization/CustomizationContainer.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "game/customization/SexPlayerType.hpp"

class Player;

namespace engine {
class SkinnedMeshRenderer;
}

// A look as a model reads it back: the live state arrays and palettes of its category views.
struct SelectedIndexes {
    engine::Color skinColor = engine::color::white;
    std::vector<std::vector<SkinModelRef>> skinModels;
    std::vector<std::vector<ColorSkinModel>> skinColorModels;
};

// The dressed body of one sex: a category view per category, holding the states of its items, the
// skin-colour view and the objects of every item, shown by the states.
class CustomizationPlayer : public engine::Behaviour {
public:
    bool updatePlayerModelViewOnStart = true;
    int32_t version = 0;  // raised by every look applied to the local player's own model
    std::string playerName;
    ::SexPlayerType sexPlayerType = ::SexPlayerType::None;
    engine::Ref<HumanCategoryViewSkinColor> skinSubCategoryView;
    std::vector<engine::Ref<HumanCategoryView>> categoryViews;  // the category order of every look
    std::vector<engine::Ref<CustomizationItemDataContainer>> allItems;
    engine::Ref<engine::Animator> animator;

    // The stored owner while it exists, else the nearest player on the model or above it.
    Player* PlayerOwner() const;
    void SetPlayerOwner(Player& owner);
    // Every skinned renderer on the model and below, active or not; found once.
    const std::vector<engine::SkinnedMeshRenderer*>& SkinnedMeshRenderers();

    // Applies a look: the states by position, then redraws. Arrays of another length are fitted to
    // the category, missing states taken from the model; categories the look lacks keep theirs.
    void UpdatePlayerModel_new(const std::string& name, const engine::Color& skinColor,
                               const std::vector<std::vector<SkinModelRef>>& states,
                               const std::vector<std::vector<ColorSkinModel>>& palettes);
    void SetSelectedIndexes(const engine::Color& skinColor,
                            const std::vector<std::vector<SkinModelRef>>& states,
                            const std::vector<std::vector<ColorSkinModel>>& palettes);
    // Shows the worn items in their colours and the skin colour.
    void UpdatePlayerModelView();

    BSIPlayerSexCustomization GetSaveData() const;
    SelectedIndexes GetSelectedIndexes() const;
    std::map<std::string, SkinModelRef> GetSelectedSkinModels() const;
    bool IsWorn(const std::string& id) const;
    void SetSkinColor(const engine::Color& color);
    void UnSelectAllSkinModels();
    // Null outside the views' arrays.
    SkinModelRef GetSkinModel(size_t category, size_t item) const;
    // Some item with the id is owned.
    bool IsBoughtCustomization(const std::string& id) const;
    // Every item with the id becomes owned.
    void OnBuyCustomization(const std::string& id);
    // Tried-on items not owned, views in order.
    std::vector<std::shared_ptr<const CustomizationItem>> GetAllPreviewStateItems() const;
    void ResetAllPreviewState();

protected:
    void Start() override;

private:
    // Each view with its items paired to their states, up to the shorter of the two.
    template <typename Visit>
    void ForEachItemState(Visit visit) const;

    mutable engine::Ref<Player> playerOwner_;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers_;
    std::vector<engine::SkinnedMeshRenderer*> skinnedMeshRendererList_;
    bool skinnedMeshRenderersFound_ = false;
};
