/*
 * Shows one offer page at a time through a table that pairs each offer type with its page object.
 */
#include "game/monetization/offers/ActiveOfferPageView.hpp"

namespace Torvane::UI::Windows {

void ActiveOfferPageView::SetView(Torvane::Shop::SmartOffers::SmartOfferType type) {
    using Torvane::Shop::SmartOffers::SmartOfferType;
    // Points at the members instead of copying the Refs; the Refs are tested before use, so an
    // unassigned page is passed over.
    const std::pair<SmartOfferType, engine::Ref<engine::SceneObject>*> pages[] = {
        {SmartOfferType::HammerDurable, &hammerDurableOffer},
        {SmartOfferType::Pearl_5_DiscountOffer, &pearl5DiscountPack},
        {SmartOfferType::HookDurable, &hookDurableOffer},
        {SmartOfferType::Pearl_3_DiscountOffer, &pearl3DiscountPack}};
    for (const auto& [pageType, page] : pages)
        if (*page) (*page)->SetActive(false);
    for (const auto& [pageType, page] : pages)
        if (pageType == type && *page) (*page)->SetActive(true);
}

}  // namespace Torvane::UI::Windows
