/*
 * Sells extra inventory cells for pearls. OfferExtraCells shows the popup with both prices and
 * hands it two callbacks that lead to BuyExtraCells. That function looks the price up again when
 * pressed, then checks the balance, unlocks, charges and saves, in that order. Its failed checks
 * return before any cell is unlocked or pearl spent.
 */
#include "game/ui/slots/ExtraCellPurchases.hpp"

#include <cstdint>
#include <optional>

#include "engine/core/Log.hpp"
#include "game/items/BuyAdditionalSlotWindow.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/SlotServices.hpp"

namespace Torvane::UI::Slots {

namespace {

// The price of all remaining cells; none, with an error, without their pack.
std::optional<int32_t> AllCellsPrice(const MoneyManager& money) {
    const ItemsPack* pack = money.GetPack(ItemPackType::INVENTORY_SLOT_10);
    if (!pack) engine::LogError("No item pack INVENTORY_SLOT_10: all remaining cells cannot be bought");
    return pack ? std::optional<int32_t>(pack->pricePack) : std::nullopt;
}

void OpenPearlShop() {
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->shopWindow)
        ui->shopWindow->OpenWindow(ShopPage::Perls);
    else
        engine::LogWarning("Not enough pearls for the extra cells and no shop to buy them in");
}

}  // namespace

void OfferExtraCells() {
    BaseUIManager* ui = BaseUIManager::Instance();
    BuyAdditionalSlotWindow* popup = ui ? ui->BuyAdditionalSlotWindow.get() : nullptr;
    MoneyManager* money = MoneyManager::Instance();
    PlayerInventory* inventory = LocalInventory();
    if (!popup || !money || !inventory) {
        engine::LogWarning("The extra cells cannot be offered: no purchase popup, currency store or player");
        return;
    }
    // A missing pack shows as price 0, but that number is only a label: BuyExtraCells asks for the
    // pack again and refuses the purchase without it.
    popup->OpenWindow(
        money->GetInventorySlotUnlockPrice(), AllCellsPrice(*money).value_or(0),
        inventory->GetAvailableToBuySlotsCount(), [] { BuyExtraCells(false); }, [] { BuyExtraCells(true); });
}

bool BuyExtraCells(bool all) {
    MoneyManager* money = MoneyManager::Instance();
    PlayerInventory* inventory = LocalInventory();
    if (!money || !inventory) return false;
    // The pack is looked up only when buying all, so a missing pack does not block the sale of a
    // single cell.
    const std::optional<int32_t> allPrice = all ? AllCellsPrice(*money) : std::nullopt;
    if (all && !allPrice) return false;
    const int32_t price = all ? *allPrice : money->GetInventorySlotUnlockPrice();
    if (!money->HasMoneyPearl(price)) {
        OpenPearlShop();
        return false;
    }
    if (all)
        inventory->UnlockAllInventorySlot();
    else
        inventory->UnlockInventorySlot();
    const ItemPackType pack = all ? ItemPackType::INVENTORY_SLOT_10 : ItemPackType::INVENTORY_SLOT_1;
    // Only one branch charges: the shop is given the pack and price, and without a shop the pearls
    // are claimed directly.
    if (ShopManager* shop = ShopManager::Instance())
        shop->OnBuy(pack, price);
    else
        money->ClaimMoneyPearl(price, true);
    // Saving comes last so that the new cells and the payment land in the same save.
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, false);
    return true;
}

}  // namespace Torvane::UI::Slots
