/*
 * Button_Buy checks the balance, chooses an action by pack type and hands it to
 * ShopManager::ShowPreloader; paying and giving both happen when that action runs. Boosts, the
 * random pack and the cell packs are handled by lambdas that carry their own copies of what they
 * need. The remaining types return to the view through TryBuyItemPack, which first checks the
 * inventory. Each path pays through ShopManager::OnBuy and then saves the world.
 */
#include "game/monetization/shop/ItemPackView.hpp"

#include <functional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/monetization/shop/ShopManager.hpp"
#include "game/monetization/shop/TopSaleView.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/collections/z_ArrayExtension.hpp"

namespace {

void SaveWorld(bool splitToSameFrames) {
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->SaveAll(true, splitToSameFrames);
}

// The toast needs both the item's database entry and the toast controller. If either is absent it
// is skipped, with no effect on the item already given.
void ShowAddedItem(Torvane::ItemType item, int32_t count) {
    const auto* database = Torvane::Database::DatabaseItem::Instance();
    const auto* baseItem = database ? database->GetBaseItem(item) : nullptr;
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    if (baseItem && toasts) toasts->ShowMessage_AddItem(*baseItem, count);
}

// These two types are shown by the number of cells bought and not by player level; see UpdateView.
bool IsCellPack(ItemPackType type) {
    return type == ItemPackType::INVENTORY_SLOT_1 || type == ItemPackType::INVENTORY_SLOT_10;
}

}  // namespace

// Looked up on each call and null when the store is absent or does not know `packType`, so callers
// test the result. The pointer is not kept across the purchase delay.
const ItemsPack* ItemPackView::Pack() const {
    const MoneyManager* money = MoneyManager::Instance();
    return money ? money->GetPack(packType) : nullptr;
}

// A missing pack gives 0, which is also what Rename then writes as the price.
int32_t ItemPackView::GetPrice() const {
    const ItemsPack* pack = Pack();
    return pack ? pack->pricePack : 0;
}

void ItemPackView::Button_Buy() {
    ShopManager* shop = ShopManager::Instance();
    MoneyManager* money = MoneyManager::Instance();
    const ItemsPack* pack = Pack();
    if (!shop || !money) return;
    // A missing shop or store ends the click quietly, but an unknown pack type is logged because
    // it points to a wrong `packType` on this view.
    if (!pack) {
        engine::LogError("The shop has no item pack " + engine::EnumName(packType));
        return;
    }
    const int32_t price = pack->pricePack;
    if (!money->HasMoneyPearl(price)) {
        if (ShopWindow) ShopWindow->OpenWindow(ShopPage::Perls);
        return;
    }
    // The action runs after the delay, when this view may be gone or show another pack. Type and
    // price are therefore copied, and the window and the view are held as references that are
    // tested before use.
    const ItemPackType type = packType;
    const engine::Ref<::ShopWindow> window = ShopWindow;
    const engine::Ref<ItemPackView> self(*this);
    std::function<void()> action;
    switch (type) {
        case ItemPackType::EXP_BOOST_2:
        case ItemPackType::EXP_BOOST_5:
            action = [type, price] {
                // 86400 seconds is one day. With 3 hours left on a running boost, the purchase
                // brings it to 27 hours.
                ShopManager::SetExpirienceMultiplayer(type == ItemPackType::EXP_BOOST_2 ? 2 : 5, 86400);
                if (ShopManager* manager = ShopManager::Instance()) manager->OnBuy(type, price);
                SaveWorld(false);
            };
            break;
        case ItemPackType::RANDOM_PACK: {
            // A copy of the list, so the action does not rely on the store's record staying
            // unchanged during the wait.
            const std::vector<ItemsPack::ShopPackItem> items = pack->PackItems;
            action = [type, price, items] {
                if (!items.empty()) {
                    // The draw is made when the delay ends, not at the click, and picks one entry
                    // of the list, which the toast then names.
                    const ItemsPack::ShopPackItem& chosen = z_ArrayExtension::GetRandom(items);
                    // What does not fit is lost.
                    if (PlayerInventory* inventory = Torvane::UI::Slots::LocalInventory())
                        inventory->AddItem(chosen.ItemType, chosen.count, true);
                    Torvane::UI::Slots::RedrawHotbar();
                    ShowAddedItem(chosen.ItemType, chosen.count);
                }
                if (ShopManager* manager = ShopManager::Instance()) manager->OnBuy(type, price);
                SaveWorld(false);
            };
            break;
        }
        case ItemPackType::INVENTORY_SLOT_1:
        case ItemPackType::INVENTORY_SLOT_10:
            action = [type, price, window] {
                if (ShopManager* manager = ShopManager::Instance()) manager->OnBuy(type, price);
                if (PlayerInventory* inventory = Torvane::UI::Slots::LocalInventory()) {
                    if (type == ItemPackType::INVENTORY_SLOT_1)
                        inventory->UnlockInventorySlot();
                    else
                        inventory->UnlockAllInventorySlot();
                }
                SaveWorld(false);
                // Comes last so that the refreshed page reads the state after the unlock.
                if (window) window->UpdateViewItemsPack();
            };
            break;
        default:
            // The plain packs need the view itself, since TryBuyItemPack reads `packType` from it.
            // If the view is gone by then, nothing is paid and nothing is given.
            action = [self, price] {
                if (self) self->TryBuyItemPack(price);
            };
            break;
    }
    shop->ShowPreloader(PRELOADER_FAKE_DELAY_BUY, std::move(action));
}

void ItemPackView::TryBuyItemPack(int32_t price) {
    const ItemsPack* pack = Pack();
    PlayerInventory* inventory = Torvane::UI::Slots::LocalInventory();
    if (!pack || !inventory) return;
    // The whole list is tested before the first item is added, so a pack is given in full or
    // refused without payment.
    if (!inventory->HasFreeSpace(pack->PackItems)) {
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
            toasts->ShowMessage_NotEnoughSpace();
        return;
    }
    for (const ItemsPack::ShopPackItem& item : pack->PackItems)
        inventory->AddItem(item.ItemType, item.count, true);
    Torvane::UI::Slots::RedrawHotbar();
    // Charges the price passed in from the click, even if the pack's price has changed since.
    if (ShopManager* shop = ShopManager::Instance()) shop->OnBuy(packType, price);
    SaveWorld(true);
    // Only the signal pack is also recorded with the store, against the save slot in use, after
    // the items have been added and paid.
    if (packType == ItemPackType::SIGNAL_PACK)
        if (MoneyManager* money = MoneyManager::Instance())
            money->OnBoughtSignalPack(SaveLoadManager::CurrentSaveSlot());
}

void ItemPackView::UpdateView(int32_t playerLevel) {
    const ItemsPack* pack = Pack();
    if (!pack) {
        gameObject().SetActive(false);
        return;
    }
    if (priceText) priceText->SetText(std::to_string(pack->pricePack));
    if (_topSaleView) _topSaleView->SetTopSale(pack->isTopSale);
    // Cell packs ignore the level: they show while BoughtAdditionalSlots is below kMaxExtraCells
    // and hide when there is no store to ask.
    if (IsCellPack(packType)) {
        MoneyManager* money = MoneyManager::Instance();
        gameObject().SetActive(money && money->model().BoughtAdditionalSlots < MoneyManager::kMaxExtraCells);
        return;
    }
    gameObject().SetActive(pack->CanShow(playerLevel));
}

void ItemPackView::Rename() {
    gameObject().SetName(engine::EnumName(packType));
    if (priceText) priceText->SetText(std::to_string(GetPrice()));
}
