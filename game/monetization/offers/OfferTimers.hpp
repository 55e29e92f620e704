#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/offers/SmartOfferRecords.hpp"

// The countdowns of the timed offers. An offer whose end has passed stays active until the next
// start; its countdowns then stand at zero.
namespace Torvane::UI::Windows {

using Torvane::Shop::SmartOffers::SmartOffer;
using Torvane::Shop::SmartOffers::SmartOfferType;

// The seconds from now to the offer's end, 0 once it has passed.
int64_t SecondsLeft(const SmartOffer& offer);

// An offer's badge: hidden while its offer is not active; its button opens the shop on the offers.
class ActiveOfferTypeTimer : public engine::Behaviour {
public:
    static constexpr const char* kZeroText = "00:00:00";

    SmartOfferType observerType = SmartOfferType::None;
    engine::Ref<engine::ui::Text> timerText;

    void Button_OpenShop();

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<SmartOffer> observed_;
};

// The countdown on the shop's offers page, of the last active offer.
class ShopActiveOfferTimer : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> timerText;

    // Clears the observed offer's active flag without announcing it.
    void DisableCurrentOffer();
    static bool CanObserveOffer(const SmartOffer& offer) { return offer.active; }

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<SmartOffer> observed_;
};

// One offer on the offers page: its countdown while it runs; once it has ended, the open shop
// moves to another page.
class SmartOfferItemsView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> countDownTimer;
    SmartOfferType smartOfferType = SmartOfferType::None;

    // Opens the open shop again on GetShopPage, which switches only its page.
    void ChangePageShop();
    // Items in the pause state, else the pearls.
    static ShopWindow::ShopPage GetShopPage();
    // Hours, minutes and seconds, two digits each; 24 hours and more as the total hours.
    static std::string FormatRemaining(int64_t seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::optional<SmartOffer> offer_;
};

// The pause menu's offer frames: each shown while an offer of its type is active.
class SmartOfferViewMenuPause : public engine::Behaviour {
public:
    struct SmartOfferFrame {
        SmartOfferType offerType = SmartOfferType::None;
        engine::Ref<engine::SceneObject> frame;
    };
    std::vector<SmartOfferFrame> _frames;

    // Shows the frames of the active offers; never hides one.
    void UpdateViewVisible();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Torvane::UI::Windows
