#pragma once

#include <cstdint>

#include "engine/core/Event.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The shop's timed offers, as far as the offer badge reads them: how many are active, and each
// offer's switch between active and inactive. The offers themselves come with the shop.
class SmartOfferItemsController : public Kestrix::Utils::SimpleSingleton<SmartOfferItemsController> {
public:
    int32_t activeOffers = 0;

    int32_t GetCountActive() const { return activeOffers; }
    // Raised with true when an offer becomes active and false when it ends.
    static engine::Event<bool>& OfferActiveStatusChanged();
};
