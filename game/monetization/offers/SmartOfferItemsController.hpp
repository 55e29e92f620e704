#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Event.hpp"
#include "game/monetization/offers/OfferEventType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The shop's timed offers, as far as the offer badge reads them: how many are active, and each
// offer's switch between active and inactive. The offers themselves come with the shop.
class SmartOfferItemsController : public Kestrix::Utils::SimpleSingleton<SmartOfferItemsController> {
public:
    int32_t activeOffers = 0;
    // How often each game event was fired; no offer is made from them yet.
    std::map<Torvane::Shop::OfferEventType, int32_t> firedEvents;

    int32_t GetCountActive() const { return activeOffers; }
    // Counts one game event.
    void OnFiredEvent(Torvane::Shop::OfferEventType eventType) { ++firedEvents[eventType]; }
    // Raised with true when an offer becomes active and false when it ends.
    static engine::Event<bool>& OfferActiveStatusChanged();
};
