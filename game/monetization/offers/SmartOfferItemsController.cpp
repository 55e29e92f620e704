#include "game/monetization/offers/SmartOfferItemsController.hpp"

#include "engine/core/App.hpp"

namespace {

struct OfferEvents {
    engine::Event<bool> offerActiveStatusChanged;
};

}  // namespace

engine::Event<bool>& SmartOfferItemsController::OfferActiveStatusChanged() {
    return engine::AppStatic<OfferEvents>::Get().offerActiveStatusChanged;
}
