#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/monetization/offers/SmartOfferRecords.hpp"

namespace Torvane::UI::Windows {

// The shop's offers page: one page object per offer type, the shown offer's alone visible.
class ActiveOfferPageView : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> hammerDurableOffer;
    engine::Ref<engine::SceneObject> pearl5DiscountPack;
    engine::Ref<engine::SceneObject> hookDurableOffer;
    engine::Ref<engine::SceneObject> pearl3DiscountPack;

    // Hides every page, then shows the one of the type; none for another type.
    void SetView(Torvane::Shop::SmartOffers::SmartOfferType type);
};

}  // namespace Torvane::UI::Windows
