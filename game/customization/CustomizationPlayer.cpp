#include "game/customization/CustomizationPlayer.hpp"

#include "engine/net/NetworkView.hpp"
#include "game/player/Player.hpp"

void CustomizationPlayer::SetPlayerOwner(Player& owner) {
    playerOwner_ = engine::Ref<Player>(owner);
}

void CustomizationPlayer::Awake() {
    defaultSkinModels_ = skinModels;
    defaultSkinColorModels_ = skinColorModels;
    defaultSkinColorModels_.resize(defaultSkinModels_.size());
    for (size_t category = 0; category < defaultSkinModels_.size(); ++category)
        defaultSkinColorModels_[category].resize(defaultSkinModels_[category].size(), engine::color::white);
}

BSIPlayerSexCustomization CustomizationPlayer::GetSaveData() const {
    return {playerName, skinColor, skinModels, skinColorModels};
}

bool CustomizationPlayer::IsBoughtCustomization(const std::string& id) const {
    for (const auto& category : skinModels)
        for (const SkinModel& item : category)
            if (item.id == id && item.isBought) return true;
    return false;
}

void CustomizationPlayer::OnBuyCustomization(const std::string& id) {
    for (auto& category : skinModels)
        for (SkinModel& item : category)
            if (item.id == id) item.isBought = true;
}

void CustomizationPlayer::UpdatePlayerModel_new(const std::string& name, const engine::Color& color,
                                                const std::vector<std::vector<SkinModel>>& models,
                                                const std::vector<std::vector<engine::Color>>& colors) {
    if (playerOwner_) {
        const auto* view = playerOwner_->GetComponent<engine::NetworkView>();
        if (!view || view->IsMine()) ++version;
    }
    playerName = name;
    skinColor = color;
    skinModels = defaultSkinModels_;
    skinColorModels = defaultSkinColorModels_;
    for (size_t category = 0; category < skinModels.size(); ++category) {
        std::vector<SkinModel>& items = skinModels[category];
        for (size_t index = 0; index < items.size(); ++index) {
            if (category < models.size() && index < models[category].size()) {
                const SkinModel& chosen = models[category][index];
                items[index].isBought = items[index].isBought || chosen.isBought;
                items[index].isSelected = chosen.isSelected;
                items[index].viewedTimestamp = chosen.viewedTimestamp;
            }
            if (category < colors.size() && index < colors[category].size())
                skinColorModels[category][index] = colors[category][index];
        }
    }
    UpdatePlayerModelView();
}

void CustomizationPlayer::UpdatePlayerModelView() {
    if (!playerOwner_ || !playerOwner_->IsLocal()) return;
    for (const auto& category : skinModels)
        for (const SkinModel& item : category) {
            if (!item.isSelected) continue;
            const CustomizationItem selected{item.id, item.canChangeHandView};
            if (playerOwner_->playerHandsCustomization)
                playerOwner_->playerHandsCustomization->OnSelectedItem(selected, sexPlayerType);
            if (playerOwner_->hook) playerOwner_->hook->SetHookSkin(selected, sexPlayerType);
        }
}
