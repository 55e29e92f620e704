#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "game/items/BuildingReceipt.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/monetization/z_LocalClock.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

using RecipeAdCountMap = std::map<std::string, int32_t>;

// The ads watched towards a free craft of each recipe, kept with the player's synced files. Each
// watched ad holds that recipe's ad button back for `adCooldownAfterWatched` seconds of game time,
// kept in memory only.
class z_CraftItemForAdsManager : public z_Singleton<z_CraftItemForAdsManager> {
public:
    using Receipt = Torvane::UI::Database::CraftReceipt;

    float adCooldownAfterWatched = 30.0f;

    bool IsCooldown(const std::string& recipeId) const;
    std::chrono::milliseconds GetCooldownTime(const std::string& recipeId) const;
    // 0 without an entry; a negative stored count reads as 0.
    int32_t GetWatchedAdsCount(const std::string& recipeId);
    // Starts the recipe's cooldown and counts the ad; the synced file is written at once.
    void IncWatchedAdCount(const std::string& recipeId);
    // The free craft: the recipe's count starts again.
    void OnReceiptCrafted(const Receipt& receipt);

private:
    z_SavableVar<RecipeAdCountMap> itemWatchedAdsCount{
        z_FileSystemType::PlayerSynced, {}, declaredBy<z_CraftItemForAdsManager>, "itemWatchedAdsCount"};
    // Game time at which each recipe's cooldown ends.
    std::map<std::string, float> itemCooldowns;
};

// The ads watched towards opening each building recipe's blueprints, kept with the player's synced
// files and kept after the opening. One cooldown on the local clock, stored on the device, holds
// every building recipe's button back: `adCooldownAfterWatched` after an ad, `adCooldownAfterUnlock`
// after an opening.
class z_UnlockReceiptForAdsManager : public z_Singleton<z_UnlockReceiptForAdsManager> {
public:
    using Receipt = Torvane::Database::BuildingReceipt;

    float adCooldownAfterWatched = 10.0f;
    float adCooldownAfterUnlock = 300.0f;

    void SetClock(AdClock::Source source) { clock_.Set(std::move(source)); }
    bool IsCooldown() { return GetCooldownTime().count() > 0; }
    std::chrono::milliseconds GetCooldownTime() { return clock_.Until(cooldown.Value()); }
    // 0 without an entry; a negative stored count reads as 0.
    int32_t GetWatchedAdsCount(const Receipt& receipt);
    void IncWatchedAdCount(const Receipt& receipt);
    void OnReceiptUnlocked(const Receipt& receipt);

private:
    void StartCooldown(float seconds);

    AdClock clock_;
    z_SavableVar<RecipeAdCountMap> receiptIdAndWatchedAdsCount{z_FileSystemType::PlayerSynced,
                                                               {},
                                                               declaredBy<z_UnlockReceiptForAdsManager>,
                                                               "receiptIdAndWatchedAdsCount"};
    z_SavableVar<StoredLocalDate> cooldown{
        z_FileSystemType::PlayerNotSynced, {}, declaredBy<z_UnlockReceiptForAdsManager>, "cooldown"};
};
