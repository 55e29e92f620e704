/*
 * Fills a nameplate from the registry's data for a user id, or resets it to blank texts and 0
 * experience. Texts and images that are not set are skipped.
 */
#include "game/pvp/views/PvPPlayerNameplate.hpp"

#include "game/network/NetPlayersManager.hpp"
#include "game/pvp/PvPProfileController.hpp"

void PvPPlayerNameplate::Init(const std::string& userId) {
    const auto [level, experience] = NetPlayersManager::GetLevelAndXP(userId);
    if (NameText) NameText->SetText(NetPlayersManager::GetNickName(userId));
    if (XPText) XPText->SetText(std::to_string(experience));
    if (LevelText) LevelText->SetText(std::to_string(level));
    const PvPProfileController* profile = PvPProfileController::Instance();
    // An empty name stands for no icon, which is also the result without a profile controller, and
    // selects the default sprite below.
    const std::string icon = profile ? profile->GetLevelIcon(level) : std::string();
    if (LevelImage) LevelImage->SetSpriteName(icon.empty() ? DefaultLevelSprite : icon);
}

void PvPPlayerNameplate::Clear() {
    if (NameText) NameText->SetText("");
    if (LevelText) LevelText->SetText("");
    if (XPText) XPText->SetText("0");
    if (LevelImage) LevelImage->SetSpriteName(DefaultLevelSprite);
}
