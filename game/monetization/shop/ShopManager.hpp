#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/monetization/ItemPackType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class CurrencyCounterUI;

// The shop: the experience booster (kept on the economy record, combined with the boosters of a
// co-op room) and the paying for packs, with the short wait a purchase completes after.
class ShopManager : public Kestrix::Utils::SimpleSingleton<ShopManager> {
public:
    using Clock = std::chrono::system_clock;

    std::vector<engine::Ref<CurrencyCounterUI>> moneyCounters;
    // Covers the shop and takes its clicks while a purchase waits.
    engine::Ref<engine::SceneObject> loadingPurchase;
    bool isShowPreloader = false;
    float timerPreloader = 0.0f;
    std::function<void()> afterPreloaderAction;
    // The item pack offered to the player; buying it is reported as the offer's purchase.
    ItemPackType _shopOfferPackTypeGet = ItemPackType::None;

    // The economy record's booster; the earliest moment and 1 without the economy store. Writing
    // saves the record.
    static Clock::time_point ExpBoostExpired();
    static void SetExpBoostExpired(Clock::time_point expired);
    static int32_t ExpBoostMultiply();
    static void SetExpBoostMultiply(int32_t multiplier);

    // Starts a booster, or extends the running one by `seconds` with the new factor.
    static void SetExpirienceMultiplayer(int32_t expMult, int32_t seconds);
    // Ends a booster whose time is over; announces the booster in any case.
    static void CheckBoosterTime();
    // The factor while the booster runs, else 1.
    static int32_t GetLocalExpMultiplayer();
    // The factor experience gains take: 1 in a world with every level open; in a room the larger of
    // the local one and the room's highest.
    static int32_t GetExpMultiplayer();
    // When the booster that applies ends.
    static Clock::time_point GetExpBoostExpiredWithRespectMultiplayer();
    static void OnExperienceMultiplayerChanged() { ExperienceMultiplayerChanged().Raise(); }
    static engine::Event<>& ExperienceMultiplayerChanged();

    void SetShopOfferPackGET(ItemPackType type) { _shopOfferPackTypeGet = type; }
    void ResetShopOfferPackGET() { _shopOfferPackTypeGet = ItemPackType::None; }

    // Redraws the balance counters.
    void UpdateMoneyTexts();
    // Pays a pack with pearls: the purchase sound, the report, the pearls taken, the toast; the
    // offered pack's purchase reported. The caller has checked the balance.
    void OnBuy(ItemPackType itemPackType, int32_t price);
    // The purchase sound, the pearls taken and the toast.
    void SpendMoneyPearl(int32_t price);
    // Spends the pearls when there are enough; otherwise opens the pearls page and answers false.
    bool BuySomething(int32_t price);
    // Opens the interface manager's shop window on its pearls page.
    static void RedirectToPearlShop(int32_t price);
    // Runs `action` `time` seconds of frame time from now, in place of a waiting one; meanwhile the
    // purchase cover is shown.
    void ShowPreloader(float time, std::function<void()> action);

protected:
    void Start() override { UpdateMoneyTexts(); }
    void Update() override;
};
