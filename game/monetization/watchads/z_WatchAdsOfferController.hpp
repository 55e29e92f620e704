#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/serial/RecordFields.hpp"
#include "game/monetization/watchads/BaseWatchAdsOffer.hpp"
#include "game/utils/files/z_BaseMigratable.hpp"
#include "game/utils/savable/z_SavableSingleton.hpp"

class WatchAdsOfferBanner;

// The controller's saved record, version 1.
class WatchAdsOfferControllerSave : public z_BaseMigratable<NoMigration> {
public:
    int32_t currentOfferIndex = -1;
    std::optional<BaseWatchAdsOfferSave> currentOfferSave;

    uint16_t GetSchemeVersion() const override { return 1; }
    using z_BaseMigratable::MigrateFrom;
    void MigrateFrom(const NoMigration&) override {}
};
DRIFTWOOD_FIELDS(WatchAdsOfferControllerSave, currentOfferIndex, currentOfferSave)

// Walks through its offers one at a time ("WatchAdsOffer.json" keeps the current one) and shows
// a banner in the menus and, when the next ad is near, during play.
class z_WatchAdsOfferController
    : public Torvane::z_SavableSingleton<z_WatchAdsOfferController, WatchAdsOfferControllerSave> {
public:
    std::vector<std::shared_ptr<BaseWatchAdsOffer>> offers;
    engine::Ref<WatchAdsOfferBanner> bannerInGame;
    engine::Ref<WatchAdsOfferBanner> bannerInMenu;
    int32_t showBannerInGameWhenAdsAvailableInSeconds = 60;

    void SetClock(AdClock::Source source) { clock_.Set(std::move(source)); }
    StoredLocalDate Now() const { return clock_.NowDate(); }
    bool hasOffer() { return model().currentOfferIndex != -1; }
    // The current offer, or null.
    BaseWatchAdsOffer* currenOffer();
    // A rewarded ad was watched for the current offer.
    void OnWatchedAdSuccessfully();
    // The first later offer that can start becomes current; none when there is none.
    void SearchNextOffer();

protected:
    std::optional<std::string> filenameOld() const override { return "Saves/WatchAdsOfferController"; }
    void OnBeforeSave() override;
    void OnAfterLoad() override;
    void Start() override;
    void Update() override;

private:
    bool IsIndex(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(offers.size()); }
    void ShowBanners();

    AdClock clock_;
};
