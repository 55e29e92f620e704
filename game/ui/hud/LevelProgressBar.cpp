/*
 * The bar keeps a copy of the shop's experience multiplier and its end time, taken at Start and
 * again whenever the shop reports a change. Update rebuilds the label from that copy and the
 * player's level on a short timer, not every frame. The countdown compares the stored end with the
 * system clock, so it does not depend on frame time.
 */
#include "game/ui/hud/LevelProgressBar.hpp"

#include "engine/core/App.hpp"
#include "engine/text/Localization.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/player/Player.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"

namespace Torvane::UI {
namespace {

std::string Localized(std::string_view key) {
    return engine::Localization::Current().GetText(key);
}

}  // namespace

void LevelProgressBar::Start() {
    UpdateExpMultiplayerData();
    ShopManager::ExperienceMultiplayerChanged().Subscribe(this, &LevelProgressBar::UpdateExpMultiplayerData);
}

void LevelProgressBar::OnDestroy() {
    // The subscription holds this object, so it must end here or a later change would call a
    // destroyed bar.
    ShopManager::ExperienceMultiplayerChanged().UnsubscribeOwner(this);
}

void LevelProgressBar::UpdateExpMultiplayerData() {
    expMultiplayer = ShopManager::GetExpMultiplayer();
    expExpiredDate = ShopManager::GetExpBoostExpiredWithRespectMultiplayer();
}

void LevelProgressBar::Update() {
    delay -= engine::App::Current().time().deltaTime();
    // The delay starts at 0, so the first Update fills the label at once.
    if (delay > 0.0f) return;
    delay = kRefreshSeconds;
    if (std::optional<std::string> text = GetNewText(); text && levelText) levelText->SetText(*text);
}

std::optional<std::string> LevelProgressBar::GetNewText() {
    const Player* player = Player::Instance();
    // With no text to give, Update leaves the label's last text in place.
    if (!player || !player->Stats) return std::nullopt;
    const int32_t level = player->Stats->lvl;
    stringBuilder.clear();
    stringBuilder +=
        z_DebugExtension::FormatPair(Localized("LevelProgressBar.Title"), std::to_string(level), "");
    if (level >= kMaxLevel) stringBuilder += " " + Localized("LevelProgressBar/MaxLevel");
    if (expMultiplayer > 1) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(expExpiredDate -
                                                                           std::chrono::system_clock::now());
        // The cast drops fractions, so 0.9 seconds left counts as 0 and ends the booster.
        if (left.count() < 1) {
            ShopManager::CheckBoosterTime();
            // Resetting the copy keeps later refreshes from repeating the shop check until a new
            // multiplier arrives.
            expMultiplayer = 1;
        } else {
            stringBuilder += " " + ConvertTimeToStr(static_cast<int32_t>(left.count()));
        }
    }
    return stringBuilder;
}

std::string LevelProgressBar::LeftBonusText(int32_t multiplier, int32_t secondsLeft) {
    const int32_t days = secondsLeft / 86400;
    const int32_t hours = secondsLeft / 3600;
    const int32_t minutes = secondsLeft / 60;
    const char* key = "LevelProgressBar/LeftBonus/Seconds";
    int32_t count = secondsLeft;
    // The largest unit that reaches 1 wins and the remainder is dropped: 90000 seconds show as 1
    // day, 5400 as 1 hour and 59 as 59 seconds.
    if (days >= 1) {
        key = "LevelProgressBar/LeftBonus/Days";
        count = days;
    } else if (hours >= 1) {
        key = "LevelProgressBar/LeftBonus/Hours";
        count = hours;
    } else if (minutes >= 1) {
        key = "LevelProgressBar/LeftBonus/Minutes";
        count = minutes;
    }
    return z_DebugExtension::FormatPair(Localized(key), std::to_string(multiplier), std::to_string(count));
}

}  // namespace Torvane::UI
