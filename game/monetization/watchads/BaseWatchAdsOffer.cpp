/*
 * Tracks an offer's progress through watched ads and grants its reward. `Reset` opens the time
 * window, `OnWatchedAdSuccessfully` counts an ad and calls the subclass's `RewardPlayer` at the
 * target, and `Serialize` and `Deserialize` carry the progress between sessions. The caller passes
 * in the current time, so one moment can serve several questions.
 */
#include "game/monetization/watchads/BaseWatchAdsOffer.hpp"

#include "engine/render/Sprite.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/z_GameplayAnalytics.hpp"
#include "game/player/Player.hpp"
#include "game/ui/slots/SlotServices.hpp"

std::chrono::milliseconds BaseWatchAdsOffer::adWatchWillAvailableInTime(const StoredLocalDate& now) const {
    // Hours to milliseconds: half an hour gives 1'800'000. The result is negative once the time
    // has passed.
    return std::chrono::milliseconds(
        static_cast<int64_t>(adWatchAvailableTime.HoursSince(now) * 3'600'000.0));
}

std::chrono::milliseconds BaseWatchAdsOffer::timeLeft(const StoredLocalDate& now) const {
    return std::chrono::milliseconds(static_cast<int64_t>(endDate.HoursSince(now) * 3'600'000.0));
}

bool BaseWatchAdsOffer::isAdWatchAvailable(const StoredLocalDate& now) const {
    // Strictly later: at the exact tick when the pause ends, the ad is not available yet.
    return adWatchAvailableTime.at.ticksUtc < now.at.ticksUtc;
}

BaseWatchAdsOfferSave BaseWatchAdsOffer::Serialize() const {
    return {watchedCount, adWatchAvailableTime, endDate, playerRewarded};
}

void BaseWatchAdsOffer::Deserialize(const BaseWatchAdsOfferSave& save) {
    // A negative count in a save is raised to zero; the other fields are taken as they are.
    watchedCount = std::max(0, save.watchedCount);
    adWatchAvailableTime = save.adWatchAvailableTime;
    endDate = save.endDate;
    playerRewarded = save.playerRewarded;
}

void BaseWatchAdsOffer::OnWatchedAdSuccessfully(const StoredLocalDate& now) {
    ++watchedCount;
    // The pause restarts after every ad, including those past the target.
    adWatchAvailableTime = now.Plus(timeoutBetweenWatchAdsInSeconds);
    // With a target of 3, the third ad grants the reward; a fourth is counted but grants nothing.
    // The flag is saved too, so a reloaded offer does not grant again.
    if (playerRewarded || watchedCount < watchedTarget) return;
    playerRewarded = true;
    RewardPlayer();
    z_GameplayAnalytics::ReportWatchAdsOffer(name, "Reward");
}

// `adWatchAvailableTime` is left alone, so a pause from the last ad still runs after a reset.
void BaseWatchAdsOffer::Reset(const StoredLocalDate& now) {
    watchedCount = 0;
    playerRewarded = false;
    endDate = now.Plus(durationSeconds);
}

bool CustomizationWatchAdsOffer::CanStart() const {
    const Player* player = Player::Instance();
    // Without a local player the offer cannot start, as ownership cannot be checked.
    return player && !player->IsBoughtCustomization(customizationItem.id);
}

std::string CustomizationWatchAdsOffer::GetIcon() const {
    return customizationItem.preview ? customizationItem.preview->name() : std::string();
}

void CustomizationWatchAdsOffer::RewardPlayer() {
    if (Player* player = Player::Instance()) player->OnBuyCustomization(customizationItem.id);
}

std::string InventoryItemWatchAdsOffer::GetIcon() const {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    const auto sprite = database ? database->GetIcon(itemType) : nullptr;
    // A missing database or icon gives an empty name, which means no picture.
    return sprite ? sprite->name() : std::string();
}

void InventoryItemWatchAdsOffer::RewardPlayer() {
    Torvane::UI::PlayerInventory* inventory = Torvane::UI::Slots::LocalInventory();
    if (!inventory) return;
    inventory->AddItem(itemType, playerRewardCount, true);
    // Redrawn after the items are added, so the hotbar shows the new contents.
    Torvane::UI::Slots::RedrawHotbar();
}

void PearlWatchAdsOffer::RewardPlayer() {
    if (MoneyManager* money = MoneyManager::Instance()) money->AddMoneyPearl(playerRewardCount, false);
}

void ShellWatchAdsOffer::RewardPlayer() {
    if (MoneyManager* money = MoneyManager::Instance()) money->AddMoneyShell(playerRewardCount, false);
}
