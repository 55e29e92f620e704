/*
 * Keeps a tally of active offers and shows it on a badge. Start takes the tally from the offers
 * controller, or 0 without one, and each status event then moves it by one. Every change ends in
 * UpdateView.
 */
#include "game/ui/notifications/ShopNotificationController.hpp"

#include <algorithm>
#include <string>

#include "game/monetization/offers/SmartOfferItemsController.hpp"

namespace Torvane::UI {

void ShopNotificationController::Start() {
    SmartOfferItemsController* offers = SmartOfferItemsController::Instance();
    countOffers = offers ? offers->GetCountActive() : 0;
    UpdateView();
}

void ShopNotificationController::OnEnable() {
    SmartOfferItemsController::OfferActiveStatusChanged().Subscribe(
        this, &ShopNotificationController::OnOfferActiveStatusChanged);
}

// Removes the subscription made in OnEnable, so the shared event does not call this object while
// it is disabled.
void ShopNotificationController::OnDisable() {
    SmartOfferItemsController::OfferActiveStatusChanged().UnsubscribeOwner(this);
}

void ShopNotificationController::OnOfferActiveStatusChanged(bool active) {
    if (active)
        Register();
    else
        Unregister();
}

void ShopNotificationController::Register() {
    ++countOffers;
    UpdateView();
}

void ShopNotificationController::Unregister() {
    // Goes from 3 to 2, but stays at 0 when an end arrives with nothing counted.
    countOffers = std::max(0, countOffers - 1);
    UpdateView();
}

void ShopNotificationController::UpdateView() {
    const bool shown = countOffers >= 1;
    if (notificationContainer) notificationContainer->SetActive(shown);
    if (shown && notificationCounterText) notificationCounterText->SetText(std::to_string(countOffers));
}

}  // namespace Torvane::UI
