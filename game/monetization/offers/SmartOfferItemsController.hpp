#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.hpp"
#include "game/items/ItemType.hpp"
#include "game/monetization/offers/OfferEventType.hpp"
#include "game/monetization/offers/SmartOfferRecords.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "game/utils/singletons/z_InitializedSingleton.hpp"

// The shop's timed offers: counts the game events, starts an offer once its events are counted
// often enough, and ends the offers whose time is over when it starts. Also keeps the durable
// offer tools the player owns, across worlds.
class SmartOfferItemsController : public z_InitializedSingleton<SmartOfferItemsController> {
public:
    using SmartOffer = Torvane::Shop::SmartOffers::SmartOffer;
    using SmartOfferItem = Torvane::Shop::SmartOffers::SmartOfferItem;
    using SmartOfferType = Torvane::Shop::SmartOffers::SmartOfferType;
    using Settings = Torvane::Shop::SmartOffers::z_SmartOfferSettings;

    std::vector<Settings> smartOffersSettings;
    z_SavableVar<std::vector<SmartOffer>> smartOffers{
        z_FileSystemType::PlayerNotSynced, {}, declaredBy<SmartOfferItemsController>, "smartOffers"};
    z_SavableVar<std::vector<SmartOfferItem>> playerSmartItems{
        z_FileSystemType::PlayerSynced, {}, declaredBy<SmartOfferItemsController>, "playerSmartItems"};

    // Raised with true when an offer starts and with false when one ends.
    static engine::Event<bool>& OfferActiveStatusChanged();

    // Counts one game event for every offer and starts the offers it completes.
    void OnFiredEvent(Torvane::Shop::OfferEventType eventType);
    // Starts the offer (by its type) unless it runs or may run only once and has run.
    bool TryActiveOffer(SmartOfferType type);

    bool HasActiveOffer() { return GetCountActive() > 0; }
    int32_t GetCountActive();
    bool IsActiveOffer(SmartOfferType type);
    // The first offer of the type, a copy; none without one.
    std::optional<SmartOffer> GetSmartOffer(SmartOfferType type);
    const Settings* GetSettings(SmartOfferType type) const;

    void ResetSmartOffers() { GenerateAllOffers(); }
    // One fresh offer per settings entry, in order.
    void GenerateAllOffers();
    // Ends the offers whose end has come.
    void UpdateStatusOffers();
    // Clears the offer's active flag without announcing it.
    void DisableOffer(SmartOfferType type);

    // The first kept tool of the item loses the damage; worn-out tools are dropped.
    void OnDamageItem(Torvane::ItemType item, int32_t damage);
    // The first kept tool of the item is dropped.
    void OnDropItem(Torvane::ItemType item);

protected:
    engine::Task<> InitInternal() override;

private:
    // Starts the offer at `index` of `offers` when its settings allow; true when it started.
    bool TryActiveOffer(std::vector<SmartOffer>& offers, size_t index);
    void MigrateOldItems();
};
