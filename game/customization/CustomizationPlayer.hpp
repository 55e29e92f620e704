#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "game/customization/BSIPlayerCustomization.hpp"
#include "game/customization/SexPlayerType.hpp"

class Player;

// A body model of one sex: the look the other players see, with its own animator. Its categories
// of items are authored; a look applied to it keeps its own items and takes the choices made.
class CustomizationPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    ::SexPlayerType sexPlayerType = ::SexPlayerType::None;
    std::string playerName;  // the player's shown name
    engine::Color skinColor = engine::color::white;
    // Per category, the model's items and their colours as they stand now.
    std::vector<std::vector<SkinModel>> skinModels;
    std::vector<std::vector<engine::Color>> skinColorModels;
    int32_t version = 0;  // raised by every look applied to the owner's own model

    Player* PlayerOwner() const { return playerOwner_.get(); }
    void SetPlayerOwner(Player& owner);

    BSIPlayerSexCustomization GetSaveData() const;
    // Whether an item with the id exists in the categories and is bought.
    bool IsBoughtCustomization(const std::string& id) const;
    // Every item with the id becomes bought.
    void OnBuyCustomization(const std::string& id);
    // Applies a look: the name and colour, and per category of this model the choices given for its
    // items by position; items and categories the look lacks keep the model's defaults, and those
    // beyond the model's are ignored. Then redraws.
    void UpdatePlayerModel_new(const std::string& name, const engine::Color& color,
                               const std::vector<std::vector<SkinModel>>& models,
                               const std::vector<std::vector<engine::Color>>& colors);

protected:
    void Awake() override;

private:
    // The owner's first-person arms and hook show the selected items that change them.
    void UpdatePlayerModelView();

    engine::Ref<Player> playerOwner_;
    std::vector<std::vector<SkinModel>> defaultSkinModels_;
    std::vector<std::vector<engine::Color>> defaultSkinColorModels_;
};
