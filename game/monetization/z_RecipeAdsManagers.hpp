#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "game/items/BuildingReceipt.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// Watched rewarded ads per recipe id, for recipes that are crafted or opened after a number of
// ads. The counts are kept for the running game.
class RecipeAdCounts {
public:
    int32_t Get(const std::string& recipeId) const {
        const auto found = counts_.find(recipeId);
        return found == counts_.end() ? 0 : found->second;
    }
    void Increment(const std::string& recipeId) { ++counts_[recipeId]; }
    void Clear(const std::string& recipeId) { counts_.erase(recipeId); }

private:
    std::map<std::string, int32_t> counts_;
};

// The wall clock the ad cooldowns run on; tests set their own.
class AdClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Source = std::function<TimePoint()>;

    void Set(Source source) { source_ = std::move(source); }
    TimePoint Now() const { return source_ ? source_() : std::chrono::system_clock::now(); }
    // The time from now to `end`; negative once it is over.
    std::chrono::milliseconds Until(TimePoint end) const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(end - Now());
    }

private:
    Source source_;
};

// The ads watched towards crafting a recipe; each watched ad holds that recipe's ad button back
// for `cooldownAfterAdWatched`.
class z_CraftItemForAdsManager : public z_Singleton<z_CraftItemForAdsManager> {
public:
    using Receipt = Torvane::UI::Database::CraftReceipt;

    std::chrono::seconds cooldownAfterAdWatched{300};

    void SetClock(AdClock::Source source) { clock_.Set(std::move(source)); }
    bool IsCooldown(const std::string& recipeId) const { return GetCooldownTime(recipeId).count() > 0; }
    std::chrono::milliseconds GetCooldownTime(const std::string& recipeId) const {
        const auto found = cooldownEnds_.find(recipeId);
        return found == cooldownEnds_.end() ? std::chrono::milliseconds{} : clock_.Until(found->second);
    }
    int32_t GetWatchedAdsCount(const std::string& recipeId) const { return counts_.Get(recipeId); }
    void IncWatchedAdCount(const std::string& recipeId) {
        counts_.Increment(recipeId);
        cooldownEnds_[recipeId] = clock_.Now() + cooldownAfterAdWatched;
    }
    // The recipe was crafted: its count starts again.
    void OnReceiptCrafted(const Receipt& receipt) { counts_.Clear(receipt.id.ToString()); }

private:
    RecipeAdCounts counts_;
    std::map<std::string, AdClock::TimePoint> cooldownEnds_;
    AdClock clock_;
};

// The ads watched towards opening a building recipe; an opening holds every unlock-for-ads button
// back for `cooldownAfterUnlock`.
class z_UnlockReceiptForAdsManager : public z_Singleton<z_UnlockReceiptForAdsManager> {
public:
    using Receipt = Torvane::Database::BuildingReceipt;

    std::chrono::seconds cooldownAfterUnlock{600};

    void SetClock(AdClock::Source source) { clock_.Set(std::move(source)); }
    bool IsCooldown() const { return GetCooldownTime().count() > 0; }
    std::chrono::milliseconds GetCooldownTime() const { return clock_.Until(cooldownEnd_); }
    int32_t GetWatchedAdsCount(const Receipt& receipt) const { return counts_.Get(receipt.id.ToString()); }
    void IncWatchedAdCount(const Receipt& receipt) { counts_.Increment(receipt.id.ToString()); }
    void OnReceiptUnlocked(const Receipt& receipt) {
        counts_.Clear(receipt.id.ToString());
        cooldownEnd_ = clock_.Now() + cooldownAfterUnlock;
    }

private:
    RecipeAdCounts counts_;
    AdClock::TimePoint cooldownEnd_{};
    AdClock clock_;
};
