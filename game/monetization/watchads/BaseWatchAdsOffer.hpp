#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/items/ItemType.hpp"
#include "game/monetization/z_LocalClock.hpp"

// The saved state of the current watch-ads offer.
struct BaseWatchAdsOfferSave {
    int32_t watchedCount = 0;
    StoredLocalDate adWatchAvailableTime{};
    StoredLocalDate endDate{};
    bool playerRewarded = false;
};
DRIFTWOOD_FIELDS(BaseWatchAdsOfferSave, watchedCount, adWatchAvailableTime, endDate, playerRewarded)

// A reward for watching a number of rewarded ads within a time, with a pause after each ad. Its
// name identifies it in analytics. Times are the local clock's.
class BaseWatchAdsOffer {
public:
    std::string name;
    int32_t watchedTarget = 1;
    int32_t watchedCount = 0;
    int32_t durationSeconds = 86400;
    int32_t timeoutBetweenWatchAdsInSeconds = 180;
    StoredLocalDate adWatchAvailableTime{};
    StoredLocalDate endDate{};
    engine::Color backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool playerRewarded = false;
    int32_t playerRewardCount = 1;

    virtual ~BaseWatchAdsOffer() = default;

    std::chrono::milliseconds adWatchWillAvailableInTime(const StoredLocalDate& now) const;
    std::chrono::milliseconds timeLeft(const StoredLocalDate& now) const;
    bool isAdWatchAvailable(const StoredLocalDate& now) const;

    BaseWatchAdsOfferSave Serialize() const;
    void Deserialize(const BaseWatchAdsOfferSave& save);
    virtual bool CanStart() const { return true; }
    // The sprite name of the offer's picture; empty for none.
    virtual std::string GetIcon() const { return {}; }
    virtual void RewardPlayer() = 0;
    virtual bool CanShowForCurrentPlayer() const { return true; }

    // One more ad: the pause starts, and the reward is granted once the target is reached.
    void OnWatchedAdSuccessfully(const StoredLocalDate& now);
    bool IsCompleted() const { return watchedCount >= watchedTarget; }
    bool IsExpired(const StoredLocalDate& now) const { return timeLeft(now).count() / 1000 <= 0; }
    bool IsValid(const StoredLocalDate& now) const { return !IsExpired(now) && !IsCompleted(); }
    // A fresh start: no ads, no reward, `durationSeconds` from now.
    void Reset(const StoredLocalDate& now);
};

// A cosmetic item the local player has not bought yet.
class CustomizationWatchAdsOffer : public BaseWatchAdsOffer {
public:
    CustomizationItem customizationItem;

    bool CanStart() const override;
    std::string GetIcon() const override;
    void RewardPlayer() override;
    bool CanShowForCurrentPlayer() const override { return CanStart(); }
};

// Items into the local player's inventory; its picture is the item's icon.
class InventoryItemWatchAdsOffer : public BaseWatchAdsOffer {
public:
    Torvane::ItemType itemType = Torvane::ItemType::None;

    std::string GetIcon() const override;
    void RewardPlayer() override;
};

class PearlWatchAdsOffer : public BaseWatchAdsOffer {
public:
    std::string icon;

    std::string GetIcon() const override { return icon; }
    void RewardPlayer() override;
};

class ShellWatchAdsOffer : public BaseWatchAdsOffer {
public:
    std::string icon;

    std::string GetIcon() const override { return icon; }
    void RewardPlayer() override;
};
