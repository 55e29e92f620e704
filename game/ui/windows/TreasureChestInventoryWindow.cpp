/*
 * Runs the window of an opened treasure chest, from granting its rewards to moving its items.
 * OpenWindow with amounts opens the window, sets the game state and then grants currencies and
 * cosmetics, while OnOpen builds the cells of both sides. Item moves go through
 * StorageWindowSteps, which receives SaveOpenedChest as a callback; that function finds the chest
 * through the player's Interactions. OnClose ends the chest interaction, clears the hotbar action
 * and returns to play.
 */
#include "game/ui/windows/TreasureChestInventoryWindow.hpp"

#include <algorithm>

#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/CustomizationPreview.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/HotbarWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/inventory/InventorySideWindow.hpp"
#include "game/ui/inventory/StorageWindowSteps.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

using Torvane::GameState;
using Torvane::UI::Hotbar;
using Torvane::UI::Slots::PlayUiSound;

// The chest is looked up on each call instead of being stored, so the result follows the player's
// current interaction. It is null without a player, without Interactions or with no chest open.
Chest* OpenedChest() {
    const Player* player = Player::Instance();
    return player && player->Interactions ? player->Interactions->OpenedChest.get() : nullptr;
}

// Island chests have no record in the world document; a chest of a piece keeps its cells there.
void SaveOpenedChest() {
    Chest* chest = OpenedChest();
    // An Id of 0 already counts as a recorded chest; only negative ones are skipped.
    if (chest && chest->Id() >= 0) chest->SaveData();
}

// `icons` icons fly from the source to the counter, together adding the amount already granted;
// the counter then shows the real balance. Without the flight it shows it at once.
void FlyCurrency(const engine::Ref<engine::ui::RectTransform>& source, CurrencyCounterUI* counter,
                 const std::string& iconTemplate, int32_t icons, int32_t amount,
                 engine::Transform& container) {
    // Without a counter there is nothing to fly to or redraw. The money is not affected, since the
    // caller has already added it.
    if (!counter || !counter->counterText) return;
    ParticleManager* particles = ParticleManager::Instance();
    if (!particles || !source) {
        counter->UpdateText();
        return;
    }
    // The counter may be gone when the flight ends, so the callback holds a Ref and tests it.
    const engine::Ref<CurrencyCounterUI> ref(*counter);
    // The share per icon is a whole number: 7 pearls on 2 icons make 3 each, so 6 fly and the
    // final redraw accounts for the last one.
    particles->FlyItemUI(*source, *counter->counterText, icons, iconTemplate, amount / icons, container,
                         [ref] {
                             if (ref) ref->UpdateText();
                         });
}

}  // namespace

void TreasureChestInventoryWindow::Awake() {
    WindowPopup::Awake();
    // The callback captures this window, so OnDestroy has to stop the following.
    InventorySideWindow::FollowUnlocks(this, [this] { CreateInventorySlots(); });
}

void TreasureChestInventoryWindow::OnDestroy() {
    InventorySideWindow::StopFollowingUnlocks(this);
}

void TreasureChestInventoryWindow::OpenWindow(int32_t countPearl, int32_t countShellPearl,
                                              const std::vector<CustomizationItem>& unlockCustomizationIDs) {
    WindowPopup::OpenWindow();
    SetGameStateBack(GameState::ChestTreasureInventory);
    // The grants belong to this overload; opening the window through an inherited OpenWindow does
    // not reach them.
    CreateFXCurrency(countPearl, countShellPearl);
    UnlockCustomizations(unlockCustomizationIDs, true);
}

void TreasureChestInventoryWindow::OnOpen() {
    WindowPopup::OnOpen();
    CreateInventorySlots();
    // The pointers of the previous chest's cells are dropped first, so without an opened chest the
    // list stays empty and no old cell can be used.
    chestSlots.clear();
    if (Chest* chest = OpenedChest(); chest && ChestCells)
        ChestCells->CreateSlots(*chest, chestSlots, [this](BaseSlotUI& slot) { TakeFromChest(slot); });
    if (BottomPanelWindow* hotbar = Hotbar())
        hotbar->SetDoubleClickAction([this](HotbarSlotUI& cell) { PutHotbarIntoChest(cell); });
    if (pearlCounter) pearlCounter->UpdateText();
    if (shellPearlCounter) shellPearlCounter->UpdateText();
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BlackScreenWindow)
        ui->BlackScreenWindow->OpenWindow();
    // Everything below only sets the first selection. A step needed at each opening belongs above
    // this return, or it is skipped when there are no inventory cells.
    if (inventorySlots.empty()) return;
    BaseSlotUI& first = *inventorySlots.front();
    if (first.toggle) first.toggle->SetIsOn(true);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&first.gameObject());
}

void TreasureChestInventoryWindow::OnClose() {
    WindowPopup::OnClose();
    // The double-click action set in OnOpen captures this window and targets its chest cells, so
    // it must not outlast the opening.
    if (BottomPanelWindow* hotbar = Hotbar()) hotbar->ClearDoubleClickActions();
    if (Player* player = Player::Instance(); player && player->Interactions)
        player->Interactions->OnCloseChest();
    if (ToggleGroup) ToggleGroup->SetAllTogglesOff();
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BlackScreenWindow)
        ui->BlackScreenWindow->CloseWindow();
    SetGameStateBack(GameState::InGame);
}

void TreasureChestInventoryWindow::CreateInventorySlots() {
    // An unlock can arrive while the window is closed; it is ignored then, because OnOpen builds
    // the cells itself.
    if (!IsOpenWindow() || !InventorySlotCreator) return;
    InventorySlotCreator->CreateSlots(
        inventorySlots, [](BaseSlotUI&) { Torvane::UI::Slots::PlaySlotClick(); },
        [this](BaseSlotUI& slot) { PutIntoChest(slot); });
}

// The two currencies are handled independently, and a missing message container costs only the
// message, not the grant. For example, 23 shell pearls are added in full but fly as 5 icons of 4.
void TreasureChestInventoryWindow::CreateFXCurrency(int32_t countPearl, int32_t countShellPearl) {
    MoneyManager* money = MoneyManager::Instance();
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    // The balance rises before the flight so that the counter's last redraw shows it.
    if (countPearl > 0) {
        if (money) money->AddMoneyPearl(countPearl, false);
        FlyCurrency(sourceFly, pearlCounter.get(), pearlIconTemplate, kPearlIcons, countPearl, transform());
        if (toasts && toasts->shopContainer)
            toasts->ShowMessage_Shop_AddPearl(countPearl, *toasts->shopContainer);
    }
    if (countShellPearl > 0) {
        if (money) money->AddMoneyShell(countShellPearl, false);
        FlyCurrency(sourceFly, shellPearlCounter.get(), shellPearlIconTemplate, kShellPearlIcons,
                    countShellPearl, transform());
        if (toasts && toasts->container)
            toasts->ShowMessage_Shop_AddShellPearl(countShellPearl, *toasts->container);
    }
}

// The flag decides only about the messages. The items reach the player either way, and also when
// there is no message controller.
void TreasureChestInventoryWindow::UnlockCustomizations(const std::vector<CustomizationItem>& items,
                                                        bool showMessage) {
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    Player* player = Player::Instance();
    for (const CustomizationItem& item : items) {
        if (showMessage && toasts)
            toasts->ShowMessage_UnlockedCustomization(CustomizationPreview(item.id), {});
        if (player) player->OnBuyCustomization(item.id);
    }
}

void TreasureChestInventoryWindow::TakeFromChest(BaseSlotUI& slot) {
    // What the cell holds is noted before the move, because an emptied cell can no longer tell.
    // The empty test comes first, so the model is read only for a filled cell.
    const bool signalPistol = !slot.IsEmpty() && slot.slotModel->GetSlotModelAt(0)->propID ==
                                                     static_cast<int32_t>(Torvane::ItemType::SignalPistol);
    StorageWindowSteps::MoveInto(slot, inventorySlots, true, SaveOpenedChest);
    // The statistic rises only when the cell was emptied, so a pistol that found no room is not
    // counted.
    if (signalPistol && slot.IsEmpty()) StatsManager::AddStat(StatisticsId::SignalPistolEarned, 1);
}

void TreasureChestInventoryWindow::PutIntoChest(BaseSlotUI& slot) {
    StorageWindowSteps::MoveInto(slot, chestSlots, true, SaveOpenedChest);
}

void TreasureChestInventoryWindow::PutHotbarIntoChest(HotbarSlotUI& cell) {
    StorageWindowSteps::MoveInto(cell, chestSlots, false, SaveOpenedChest);
}

void TreasureChestInventoryWindow::ChangeSlots() {
    BaseSlotUI* selected = GetSelectedSlot();
    if (!selected) return;
    // The selection comes from one of the window's two lists, so a cell that is not in the chest
    // list is an inventory cell and needs no further test.
    if (StorageWindowSteps::Holds(chestSlots, *selected))
        TakeFromChest(*selected);
    else
        PutIntoChest(*selected);
}

void TreasureChestInventoryWindow::PutHotbar() {
    StorageWindowSteps::PutHotbar(inventorySlots, chestSlots, SaveOpenedChest);
}

TreasureChestInventoryWindow::BaseSlotUI* TreasureChestInventoryWindow::GetSelectedSlot() const {
    return StorageWindowSteps::Selected(inventorySlots, chestSlots);
}

void TreasureChestInventoryWindow::Button_DropItem() {
    StorageWindowSteps::DropItem(inventorySlots, chestSlots, SaveOpenedChest);
}

void TreasureChestInventoryWindow::Button_DeleteItem() {
    // The state passed here is the one OpenWindow sets for this window; the two have to stay the
    // same.
    StorageWindowSteps::DeleteItem(inventorySlots, chestSlots, GameState::ChestTreasureInventory,
                                   SaveOpenedChest);
}

void TreasureChestInventoryWindow::Button_Close() {
    // The closing sound belongs to this button; OnClose itself plays none, so closing the window
    // another way does not play it from here.
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_close);
    CloseWindow();
}
