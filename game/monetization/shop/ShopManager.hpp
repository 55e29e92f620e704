#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Event.hpp"
#include "game/monetization/ItemPackType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The shop, as far as experience boosters reach the player's statistics.
class ShopManager : public Kestrix::Utils::SimpleSingleton<ShopManager> {
public:
    int32_t localExpMultiplier = 1;  // the active booster's factor, 1 without one
    // When the booster ends; its saved record comes with the shop.
    std::chrono::system_clock::time_point expBoostExpired{};

    // 1 when the world unlocks all levels or there is no shop, else the local booster's factor.
    static int32_t GetExpMultiplayer();
    static engine::Event<>& ExperienceMultiplayerChanged();

    // Starts a booster, or extends the running one by `seconds` with the new factor.
    void SetExpirienceMultiplayer(int32_t expMult, int32_t seconds);
    // Pays a pack with pearls: the purchase sound, the pearls taken and announced, the toast of the
    // pearls spent. The caller has checked the balance.
    void OnBuy(ItemPackType itemPackType, int32_t price);
    // Redraws the balance counters, which follow the currency store's change events.
    static void UpdateMoneyTexts();
};
