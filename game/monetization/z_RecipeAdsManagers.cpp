/*
 * Counts the ads watched for each recipe and runs the cooldowns that follow them. Both managers
 * share the count helpers but time their cooldowns differently: crafting compares game time with
 * an end per recipe, unlocking stores one end on the local clock. Completing a craft or an unlock
 * also reports it to analytics.
 */
#include "game/monetization/z_RecipeAdsManagers.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/Enum.hpp"
#include "game/monetization/z_GameplayAnalytics.hpp"

namespace {

float GameTime() {
    return engine::App::Current().time().time();
}

int32_t CountOf(z_SavableVar<RecipeAdCountMap>& counts, const std::string& recipeId) {
    const RecipeAdCountMap& stored = counts.Value();
    const auto found = stored.find(recipeId);
    return found == stored.end() ? 0 : std::max(0, found->second);
}

void Increment(z_SavableVar<RecipeAdCountMap>& counts, const std::string& recipeId) {
    // The stored map is read through a const reference, so a copy is changed and handed back
    // before saving.
    RecipeAdCountMap next = counts.Value();
    // Going through CountOf repairs a negative entry: -3 reads as 0 and becomes 1.
    next[recipeId] = CountOf(counts, recipeId) + 1;
    counts.SetValue(std::move(next));
    counts.Save();
}

}  // namespace

bool z_CraftItemForAdsManager::IsCooldown(const std::string& recipeId) const {
    const auto found = itemCooldowns.find(recipeId);
    return found != itemCooldowns.end() && GameTime() < found->second;
}

std::chrono::milliseconds z_CraftItemForAdsManager::GetCooldownTime(const std::string& recipeId) const {
    const auto found = itemCooldowns.find(recipeId);
    // An unknown recipe has its end at 0, so the result is not positive: at game time 12.5 it is
    // -12,500 ms. An end of 40 would give 27,500 ms.
    const float end = found == itemCooldowns.end() ? 0.0f : found->second;
    return std::chrono::milliseconds(static_cast<int64_t>((end - GameTime()) * 1000.0f));
}

int32_t z_CraftItemForAdsManager::GetWatchedAdsCount(const std::string& recipeId) {
    return CountOf(itemWatchedAdsCount, recipeId);
}

void z_CraftItemForAdsManager::IncWatchedAdCount(const std::string& recipeId) {
    // Replaces any earlier end instead of adding to it: an ad at game time 100 with the default 30
    // seconds ends at 130.
    itemCooldowns[recipeId] = GameTime() + adCooldownAfterWatched;
    Increment(itemWatchedAdsCount, recipeId);
}

void z_CraftItemForAdsManager::OnReceiptCrafted(const Receipt& receipt) {
    RecipeAdCountMap next = itemWatchedAdsCount.Value();
    // Removing the entry makes the count read as 0; a recipe without one is left unchanged, but
    // the save and the report still follow.
    next.erase(receipt.id.ToString());
    itemWatchedAdsCount.SetValue(std::move(next));
    itemWatchedAdsCount.Save();
    z_GameplayAnalytics::ReportCraftItemForAds(engine::EnumName(receipt.GetOutputItemType()));
}

int32_t z_UnlockReceiptForAdsManager::GetWatchedAdsCount(const Receipt& receipt) {
    return CountOf(receiptIdAndWatchedAdsCount, receipt.id.ToString());
}

void z_UnlockReceiptForAdsManager::IncWatchedAdCount(const Receipt& receipt) {
    StartCooldown(adCooldownAfterWatched);
    Increment(receiptIdAndWatchedAdsCount, receipt.id.ToString());
}

void z_UnlockReceiptForAdsManager::OnReceiptUnlocked(const Receipt& receipt) {
    StartCooldown(adCooldownAfterUnlock);
    z_GameplayAnalytics::ReportUnlockedReceipt(engine::EnumName(receipt.GetOutputItemType()));
}

void z_UnlockReceiptForAdsManager::StartCooldown(float seconds) {
    // The new end replaces the stored one, whichever is later, since ads and unlocks of all
    // recipes share this value.
    cooldown.SetValue(clock_.NowDate().Plus(seconds));
    cooldown.Save();
}
