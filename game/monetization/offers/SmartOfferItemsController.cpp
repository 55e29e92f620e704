#include "game/monetization/offers/SmartOfferItemsController.hpp"

#include <algorithm>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/utils/files/RecordJson.hpp"

using Torvane::Shop::OfferEventType;
using Torvane::Shop::SmartOffers::SmartOffer;
using Torvane::Shop::SmartOffers::SmartOfferItem;
using Torvane::Shop::SmartOffers::SmartOfferType;

namespace {

struct OfferEvents {
    engine::Event<bool> offerActiveStatusChanged;
};

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr const char* kOldItemsFile = "Saves/smartOffers_Items";

bool AnyActive(const std::vector<SmartOffer>& offers) {
    return std::ranges::any_of(offers, &SmartOffer::active);
}

std::vector<SmartOffer>::const_iterator FirstOf(const std::vector<SmartOffer>& offers, SmartOfferType type) {
    return std::ranges::find(offers, type, &SmartOffer::type);
}

}  // namespace

namespace Torvane::Shop::SmartOffers {

int32_t SmartOffer::CountOf(OfferEventType eventType) const {
    const auto found = eventAndCount.find(engine::EnumName(eventType));
    return found == eventAndCount.end() ? 0 : found->second;
}

}  // namespace Torvane::Shop::SmartOffers

engine::Event<bool>& SmartOfferItemsController::OfferActiveStatusChanged() {
    return engine::AppStatic<OfferEvents>::Get().offerActiveStatusChanged;
}

engine::Task<> SmartOfferItemsController::InitInternal() {
    if (smartOffers.Value().empty()) GenerateAllOffers();
    MigrateOldItems();
    UpdateStatusOffers();
    co_return;
}

void SmartOfferItemsController::MigrateOldItems() {
    std::string path = kOldItemsFile;
    path += "?encrypt=true";
    std::vector<SmartOfferItem> items;
    try {
        if (!Torvane::z_SaveStore::Exists(path)) return;
        items = record_json::ReadText<std::vector<SmartOfferItem>>(Torvane::z_SaveStore::LoadJsonSync(path))
                    .value_or(std::vector<SmartOfferItem>{});
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The old durable offer tools cannot be read: ") + failure.what());
        return;
    }
    if (items.empty()) return;
    playerSmartItems.SetValue(std::move(items));
    try {
        Torvane::z_SaveStore::DeleteFile(kOldItemsFile);
    } catch (const std::exception& failure) {
        engine::LogException(failure);
    }
}

void SmartOfferItemsController::OnFiredEvent(OfferEventType eventType) {
    std::vector<SmartOffer> offers = smartOffers.Value();
    const std::string name = engine::EnumName(eventType);
    for (SmartOffer& offer : offers) ++offer.eventAndCount[name];
    std::vector<SmartOfferType> started;
    for (size_t i = 0; i < offers.size(); ++i) {
        SmartOffer& offer = offers[i];
        if (offer.active || offer.activatedLater) continue;
        const Settings* settings = GetSettings(offer.type);
        if (!settings) continue;
        if (settings->startOnlyIfNoOtherOffers && AnyActive(offers)) continue;
        if (eventType == OfferEventType::OnStartNewGame && settings->resetEventCountOnNewGameEvent) {
            offer.eventAndCount.clear();
            continue;
        }
        const bool complete = std::ranges::all_of(settings->eventCountToActivate, [&](const auto& need) {
            return offer.CountOf(need.eventType) >= need.count;
        });
        if (complete && TryActiveOffer(offers, i)) started.push_back(offer.type);
    }
    smartOffers.SetValue(std::move(offers));
    for (SmartOfferType type : started) {
        OfferActiveStatusChanged().Raise(true);
        ZudiDuveziviz::ReportSmartOfferOperation(engine::EnumName(type),
                                                 ZudiDuveziviz::SmartOfferTypeOperation::Activate, "");
    }
}

bool SmartOfferItemsController::TryActiveOffer(SmartOfferType type) {
    std::vector<SmartOffer> offers = smartOffers.Value();
    const auto found = FirstOf(offers, type);
    if (found == offers.end()) return false;
    if (!TryActiveOffer(offers, static_cast<size_t>(found - offers.begin()))) return false;
    smartOffers.SetValue(std::move(offers));
    OfferActiveStatusChanged().Raise(true);
    return true;
}

bool SmartOfferItemsController::TryActiveOffer(std::vector<SmartOffer>& offers, size_t index) {
    SmartOffer& offer = offers[index];
    const Settings* settings = GetSettings(offer.type);
    if (!settings || offer.active) return false;
    if (settings->activateOnce && offer.activatedLater) return false;
    offer.active = true;
    offer.activatedLater = true;
    ++offer.activatedCount;
    offer.startDate = LocalDateTime::Now();
    offer.endDate = offer.startDate;
    offer.endDate.ticksUtc += int64_t{settings->durationInSeconds} * kTicksPerSecond;
    return true;
}

int32_t SmartOfferItemsController::GetCountActive() {
    return static_cast<int32_t>(std::ranges::count_if(smartOffers.Value(), &SmartOffer::active));
}

bool SmartOfferItemsController::IsActiveOffer(SmartOfferType type) {
    const std::optional<SmartOffer> offer = GetSmartOffer(type);
    return offer && offer->active;
}

std::optional<SmartOffer> SmartOfferItemsController::GetSmartOffer(SmartOfferType type) {
    const std::vector<SmartOffer>& offers = smartOffers.Value();
    const auto found = FirstOf(offers, type);
    return found == offers.end() ? std::nullopt : std::optional<SmartOffer>(*found);
}

const SmartOfferItemsController::Settings* SmartOfferItemsController::GetSettings(SmartOfferType type) const {
    const auto found = std::ranges::find(smartOffersSettings, type, &Settings::type);
    return found == smartOffersSettings.end() ? nullptr : &*found;
}

void SmartOfferItemsController::GenerateAllOffers() {
    std::vector<SmartOffer> offers;
    for (const Settings& settings : smartOffersSettings) offers.push_back(SmartOffer{.type = settings.type});
    smartOffers.SetValue(std::move(offers));
}

void SmartOfferItemsController::UpdateStatusOffers() {
    const int64_t now = LocalDateTime::Now().ticksUtc;
    std::vector<SmartOffer> offers = smartOffers.Value();
    int ended = 0;
    for (SmartOffer& offer : offers)
        if (offer.active && offer.endDate.ticksUtc <= now) {
            offer.active = false;
            ++ended;
        }
    smartOffers.SetValue(std::move(offers));
    for (int i = 0; i < ended; ++i) OfferActiveStatusChanged().Raise(false);
}

void SmartOfferItemsController::DisableOffer(SmartOfferType type) {
    std::vector<SmartOffer> offers = smartOffers.Value();
    for (SmartOffer& offer : offers)
        if (offer.type == type) offer.active = false;
    smartOffers.SetValue(std::move(offers));
}

void SmartOfferItemsController::OnDamageItem(Torvane::ItemType item, int32_t damage) {
    std::vector<SmartOfferItem> items = playerSmartItems.Value();
    const auto found = std::ranges::find(items, item, &SmartOfferItem::propID);
    if (found != items.end()) found->propCond -= damage;
    std::erase_if(items, [](const SmartOfferItem& kept) { return kept.propCond < 1; });
    playerSmartItems.SetValue(std::move(items));
}

void SmartOfferItemsController::OnDropItem(Torvane::ItemType item) {
    std::vector<SmartOfferItem> items = playerSmartItems.Value();
    const auto found = std::ranges::find(items, item, &SmartOfferItem::propID);
    if (found == items.end()) return;
    items.erase(found);
    playerSmartItems.SetValue(std::move(items));
}
