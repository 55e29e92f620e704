#pragma once

class MoneyManager;
class SmartOfferItemsController;

namespace content {

// The shop's packs from "data/shop/packs.json"; the remote variables' default texts are made from
// them.
void SetUpShopPacks(MoneyManager& money);
// The timed offers from "data/shop/offers.json".
void SetUpSmartOffers(SmartOfferItemsController& offers);

}  // namespace content
