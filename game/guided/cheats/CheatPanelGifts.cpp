/*
 * Hands out items and currencies at the press of a button. Single pieces go through Give or
 * GiveOneEach and bulk gifts through GiveFullStacks, while the currency buttons go to MoneyManager
 * and do nothing without it. The route button takes a longer way: it draws a route, stores it
 * inside a page item, then redraws the hotbar, writes the weather into the save data and refreshes
 * the player's record, in that order. Many of the handlers finish with a log line through Logged.
 */
#include "game/guided/cheats/CheatPanel.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/serial/Record.hpp"
#include "game/guided/cheats/CheatGifts.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/world/IslandRouteListFactory.hpp"
#include "game/world/WeatherManager.hpp"

using Torvane::ItemType;
using namespace cheat_gifts;

namespace {

// The name is typed by hand at each call, so renaming a handler does not rename its log line;
// Button_PVPItems, for one, logs the shorter `PVPItems`. The colour tag shows the line in red
// where rich text is read.
void Logged(const std::string& handler) {
    engine::LogInfo("<color=red>Cheat code activated " + handler + "</color>");
}

}  // namespace

void CheatPanel::OnAddtoolsCode() {
    // The list is the database's own, so a tool added to TOOLS_ID is handed out here without a
    // change to this method. Only the full bucket and the hook are left out.
    for (ItemType tool : Torvane::Database::DatabaseItem::TOOLS_ID)
        if (tool != ItemType::BucketFull && tool != ItemType::Hook) Give(tool, 1);
    Logged("OnAddtoolsCode");
}

void CheatPanel::OnAddNewItemsCode() {
    GiveFullStacks({ItemType::SignalPistolAmmo, ItemType::CookedShark, ItemType::RawShark,
                    ItemType::CannedFood, ItemType::CookedPotato, ItemType::RawPotato});
    Logged("OnAddNewItemsCode");
}

void CheatPanel::OnAddSignalAmmoCode() {
    GiveFullStacks({ItemType::SignalPistolAmmo});
    Logged("OnAddSignalAmmoCode");
}

void CheatPanel::OnAddallCode() {
    GiveFullStacks({ItemType::Planks, ItemType::Scrap, ItemType::Rags, ItemType::Seaweed, ItemType::Rope,
                    ItemType::CarrotSeeds, ItemType::CabbageSeeds, ItemType::PalmSeeds, ItemType::Dirt,
                    ItemType::Clue, ItemType::Snails});
    Logged("OnAddallCode");
}

void CheatPanel::OnAddSignalPistolCode() {
    Give(ItemType::SignalPistol, 1);
    Logged("OnAddSignalPistolCode");
}

void CheatPanel::AddRawFood() {
    GiveFullStacks({ItemType::RawFish, ItemType::RawFishSmall_2, ItemType::RawFishSmall_3,
                    ItemType::RawFishBig_1, ItemType::RawShark, ItemType::RawPotato});
    Logged("AddRawFood");
}

void CheatPanel::AddEatingFood() {
    // Ready food comes one piece per type, ten types in all; AddRawFood passes its six types to
    // GiveFullStacks instead.
    GiveOneEach({ItemType::CookedFish, ItemType::CookedFishSmall_2, ItemType::CookedFishSmall_3,
                 ItemType::CookedFishBig_1, ItemType::CookedShark, ItemType::CookedPotato,
                 ItemType::CannedFood, ItemType::Carrot, ItemType::Cabbage, ItemType::WaterBottle});
    Logged("AddEatingFood");
}

void CheatPanel::Button_AddClosedCoconut() {
    Give(ItemType::Coconut_Closed, 1, true);
}

void CheatPanel::Button_AddExtinuisher() {
    Give(ItemType::Extinguisher, 1, true);
}

void CheatPanel::Button_PVPItems() {
    GiveFullStacks(
        {ItemType::Spear, ItemType::MetalSpear, ItemType::Bow, ItemType::Crossbow, ItemType::Katana,
         ItemType::Knukle, ItemType::Mace, ItemType::Whip, ItemType::ThrowingAxe, ItemType::BowArrow_Level1,
         ItemType::BowArrow_Poison, ItemType::CrossbowBolt, ItemType::CrossbowBoltPoison, ItemType::Bandage},
        true);
    Logged("PVPItems");
}

void CheatPanel::Button_GenerateRouteList() {
    Player* local = Player::Instance();
    // Tested before the route is drawn, so without a player or an inventory nothing changes,
    // neither the hotbar nor the saved weather.
    if (!local || !local->Inventory) return;
    const IslandRouteListData route = IslandRouteListFactory::GetRandomIslandRouteList(false);
    // The route travels inside the item: its serialized record is attached to the page, so a page
    // made by another press carries the route drawn for that press.
    local->Inventory->AddItem(ItemType::IslandScannerRoutePageSmall, 1, false,
                              engine::SerializeRecord(route));
    Torvane::UI::Slots::RedrawHotbar();
    SaveLoadManager* save = SaveLoadManager::Instance();
    WeatherManager* weather = WeatherManager::Instance();
    if (save && weather) {
        // The save data may hold no weather record yet. One is created first because WriteFrom is
        // called through it; an existing record is kept and written over.
        if (!save->SavingData.weatherStats) save->SavingData.weatherStats.emplace();
        save->SavingData.weatherStats->WriteFrom(*weather);
    }
    // Comes after AddItem, so the refresh runs with the new page already in the inventory.
    Torvane::UI::Slots::RefreshLocalPlayerRecord();
}

void CheatPanel::OnAddPerls(int32_t count) {
    MoneyManager* money = MoneyManager::Instance();
    if (!money) return;
    money->AddMoneyPearl(count, true);
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    // The toast needs the shop window's message container to appear in. With no current shop
    // window the pearls have still been added above, only without a message.
    ShopWindow* shop = MoneyManager::CurrentShopWindow();
    if (toasts && shop && shop->messageContainer)
        toasts->ShowMessage_Shop_AddPearl(count, *shop->messageContainer);
    Logged("OnAddPerls");
}

void CheatPanel::OnRemovePerls(int32_t count) {
    MoneyManager* money = MoneyManager::Instance();
    if (!money) return;
    money->ClaimMoneyPearl(count, true);
    // Unlike the toast for added pearls, this one takes no container, so it does not depend on a
    // shop window.
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_ClaimPearl(count);
    Logged("OnRemovePerls");
}

void CheatPanel::Button_AddShellPearl(int32_t count) {
    if (MoneyManager* money = MoneyManager::Instance()) money->AddMoneyShell(count, true);
}

void CheatPanel::Button_AddPvPDoubloon(int32_t count) {
    if (MoneyManager* money = MoneyManager::Instance()) money->AddMoneyPvPDoubloon(count, true);
}

void CheatPanel::Button_AddCustomItem() {
    // Nothing is given here: the button only activates the attached panel object, and without one
    // it does nothing.
    if (addedCustomPanel) addedCustomPanel->SetActive(true);
}
