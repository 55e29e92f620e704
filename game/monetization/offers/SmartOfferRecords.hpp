#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/core/settings/LocalDateTime.hpp"
#include "game/items/ItemType.hpp"
#include "game/monetization/offers/OfferEventType.hpp"

namespace Torvane::Shop::SmartOffers {

#define SMART_OFFER_TYPES(X)    \
    X(None, 0)                  \
    X(HammerDurable, 1)         \
    X(Pearl_5_DiscountOffer, 2) \
    X(HookDurable, 3)           \
    X(Pearl_3_DiscountOffer, 4)
DRIFTWOOD_ENUM(SmartOfferType, int32_t, SMART_OFFER_TYPES)
#undef SMART_OFFER_TYPES

struct EventTypeAndCount {
    OfferEventType eventType = OfferEventType::None;
    int32_t count = 0;
};

// How one offer comes about: every listed event counted at least that often.
struct z_SmartOfferSettings {
    SmartOfferType type = SmartOfferType::None;
    int32_t durationInSeconds = 0;
    bool activateOnce = false;
    bool startOnlyIfNoOtherOffers = true;
    bool resetEventCountOnNewGameEvent = false;
    std::vector<EventTypeAndCount> eventCountToActivate{};
};

// The kept state of one offer; the counts are keyed by the events' names.
struct SmartOffer {
    bool active = false;
    SmartOfferType type = SmartOfferType::None;
    int32_t activatedCount = 0;
    bool activatedLater = false;
    LocalDateTime startDate{};
    LocalDateTime endDate{};
    std::map<std::string, int32_t> eventAndCount{};

    int32_t CountOf(OfferEventType eventType) const;
    bool operator==(const SmartOffer&) const = default;
};
DRIFTWOOD_FIELDS(SmartOffer, active, type, activatedCount, activatedLater, startDate, endDate, eventAndCount)

// A durable offer tool the player keeps, with its condition.
struct SmartOfferItem {
    ItemType propID = ItemType::None;
    int32_t propCond = 0;
    bool operator==(const SmartOfferItem&) const = default;
};
DRIFTWOOD_FIELDS(SmartOfferItem, propID, propCond)

}  // namespace Torvane::Shop::SmartOffers
