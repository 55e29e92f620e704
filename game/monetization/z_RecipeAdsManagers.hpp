#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "game/items/BuildingReceipt.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// Watched rewarded ads per recipe id, for recipes that are crafted or opened after a number of
// ads. The counts are kept for the running game; no cooldown runs yet.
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

// The ads watched towards crafting a recipe.
class z_CraftItemForAdsManager : public z_Singleton<z_CraftItemForAdsManager> {
public:
    using Receipt = Torvane::UI::Database::CraftReceipt;

    bool IsCooldown(const std::string&) const { return false; }
    std::chrono::seconds GetCooldownTime(const std::string&) const { return {}; }
    int32_t GetWatchedAdsCount(const std::string& recipeId) const { return counts_.Get(recipeId); }
    void IncWatchedAdCount(const std::string& recipeId) { counts_.Increment(recipeId); }
    // The recipe was crafted: its count starts again.
    void OnReceiptCrafted(const Receipt& receipt) { counts_.Clear(receipt.id.ToString()); }

private:
    RecipeAdCounts counts_;
};

// The ads watched towards opening a building recipe.
class z_UnlockReceiptForAdsManager : public z_Singleton<z_UnlockReceiptForAdsManager> {
public:
    using Receipt = Torvane::Database::BuildingReceipt;

    bool IsCooldown() const { return false; }
    std::chrono::seconds GetCooldownTime() const { return {}; }
    int32_t GetWatchedAdsCount(const Receipt& receipt) const { return counts_.Get(receipt.id.ToString()); }
    void IncWatchedAdCount(const Receipt& receipt) { counts_.Increment(receipt.id.ToString()); }
    void OnReceiptUnlocked(const Receipt& receipt) { counts_.Clear(receipt.id.ToString()); }

private:
    RecipeAdCounts counts_;
};
