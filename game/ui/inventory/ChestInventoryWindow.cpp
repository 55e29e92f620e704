/*
 * Runs the chest window over two lists of slot views, one per side. Opening fills both lists and
 * routes hotbar double clicks here; closing undoes that and empties the lists. Moves, swaps, drops
 * and deletes go through the shared storage steps, which receive SaveOpenedChest as their
 * callback. The chest itself is not stored: it is looked up through the local player each time, so
 * code that runs after the chest is released finds null and stops. Renaming leaves through a text
 * entry and comes back in one of two callbacks.
 */
#include "game/ui/inventory/ChestInventoryWindow.hpp"

#include "engine/input/InputManager.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Waits.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/monetization/ShopWindow.hpp"
#include "game/network/ChestNameRPCs.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/HotbarWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/inventory/InventorySideWindow.hpp"
#include "game/ui/inventory/StorageWindowSteps.hpp"
#include "game/ui/slots/ArtifactWindowTabUI.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/ui/slots/SlotToggleOn.hpp"
#include "game/ui/windows/RenameTextEntry.hpp"

namespace {

using Torvane::GameState;
using Torvane::ItemType;
using Torvane::UI::Hotbar;
using Torvane::UI::Slots::PlayUiClick;
using Torvane::UI::Slots::PlayUiSound;
using Torvane::UI::Slots::ToggleOn;

constexpr int32_t kInventoryMapCategory = 5;  // the control maps of the inventory windows

Player* LocalPlayer() {
    return Player::Instance();
}

Chest* OpenedChest() {
    Player* player = LocalPlayer();
    return player && player->Interactions ? player->Interactions->OpenedChest.get() : nullptr;
}

// Passed as a plain function to the storage steps; it finds the chest when called, not when
// passed, and does nothing if none is open.
void SaveOpenedChest() {
    if (Chest* chest = OpenedChest()) chest->SaveData();
}

void Select(ChestInventoryWindow::BaseSlotUI& slot) {
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&slot.gameObject());
}

// A currency cell's amount is paid to the player, with its toast over the shop's messages.
void PayOut(ItemType currency, int32_t amount) {
    MoneyManager* money = MoneyManager::Instance();
    if (!money) return;
    TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
    BaseUIManager* ui = BaseUIManager::Instance();
    // Without a shop window the container is null and the toast is skipped, but the money is still
    // added.
    engine::ui::RectTransform* container =
        ui && ui->shopWindow ? ui->shopWindow->gameObject().GetComponent<engine::ui::RectTransform>()
                             : nullptr;
    // The caller passes only ShellPearl or Pearl, so the else branch means Pearl; a new currency
    // would need its own case here.
    if (currency == ItemType::ShellPearl) {
        money->AddMoneyShell(amount, false);
        if (toasts && container) toasts->ShowMessage_Shop_AddShellPearl(amount, *container);
    } else {
        money->AddMoneyPearl(amount, false);
        if (toasts && container) toasts->ShowMessage_Shop_AddPearl(amount, *container);
    }
}

}  // namespace

void ChestInventoryWindow::Awake() {
    WindowPopup::Awake();
    // The callback captures the raw window pointer, so OnDestroy has to unsubscribe it. It stays
    // subscribed while the window is closed, when ReCreateInventorySlots returns early.
    InventorySideWindow::FollowUnlocks(this, [this] { ReCreateInventorySlots(); });
}

void ChestInventoryWindow::OnDestroy() {
    InventorySideWindow::StopFollowingUnlocks(this);
}

void ChestInventoryWindow::OnOpen() {
    WindowPopup::OnOpen();
    InventorySideWindow::OpenBesideHotbar([this](HotbarSlotUI& cell) { DoubleClickAction_HotBar(cell); });
    inventorySlots.clear();
    chestSlots.clear();
    ReCreateInventorySlots();
    CreateChestSlots();
    // Needs the inventory list filled above; with an empty list it selects nothing.
    SelectFirstCell();
    Torvane::UI::Slots::ShowRecipeBackdrop(true);
}

void ChestInventoryWindow::OnClose() {
    WindowPopup::OnClose();
    if (Player* player = LocalPlayer(); player && player->Interactions) player->Interactions->OnCloseChest();
    // The hotbar's action captured this window on opening; left in place, a hotbar double click
    // would still reach the closed window.
    if (BottomPanelWindow* hotbar = Hotbar()) hotbar->ClearDoubleClickActions();
    if (ToggleGroup) ToggleGroup->SetAllTogglesOff();
    Torvane::UI::Slots::ShowRecipeBackdrop(false);
    // The lists hold plain pointers to views. Emptied, they leave GetSelectedSlot nothing to
    // return after closing.
    inventorySlots.clear();
    chestSlots.clear();
    SetGameStateBack(GameState::InGame);
}

void ChestInventoryWindow::ReCreateInventorySlots() {
    if (!IsOpenWindow() || !InventorySlotCreator) return;
    InventorySlotCreator->CreateSlots(
        inventorySlots, [](BaseSlotUI&) { Torvane::UI::Slots::PlaySlotClick(); },
        [this](BaseSlotUI& slot) { DoubleClick_InventorySlot(slot); });
}

void ChestInventoryWindow::CreateChestSlots() {
    Chest* chest = OpenedChest();
    if (!chest) return;
    if (chestNameText) chestNameText->SetText(chest->humanName);
    // Pays out before the views are made, so the currency cells are already emptied when their
    // views are created.
    AddRewardSaveCurrency(*chest);
    if (ChestCells)
        ChestCells->CreateSlots(*chest, chestSlots,
                                [this](BaseSlotUI& slot) { DoubleClick_ChestSlot(slot); });
}

void ChestInventoryWindow::AddRewardSaveCurrency(Chest& chest) {
    bool paid = false;
    // Paid cells are reset in place and keep their position in the list. For example, cells
    // holding 3 ShellPearl, nothing and 2 Pearl give two payouts, of 3 and of 2, and one save
    // after the loop.
    for (size_t i = 0; i < chest.slots.size(); ++i) {
        const auto& cell = chest.slots[i];
        if (!cell) continue;
        const ItemType item = cell->GetItemType();
        if (item != ItemType::ShellPearl && item != ItemType::Pearl) continue;
        PayOut(item, cell->GetCount());
        cell->ResetSlotAt(0);
        paid = true;
    }
    // One save covers all payouts, and a chest without currency is not written at all.
    if (paid) chest.SaveData();
}

void ChestInventoryWindow::SelectFirstCell() {
    if (inventorySlots.empty() || !inventorySlots.front()) return;
    BaseSlotUI& first = *inventorySlots.front();
    if (first.toggle) first.toggle->SetIsOn(true);
    Select(first);
}

ChestInventoryWindow::BaseSlotUI* ChestInventoryWindow::GetSelectedSlot() const {
    return StorageWindowSteps::Selected(inventorySlots, chestSlots);
}

void ChestInventoryWindow::DoubleClick_InventorySlot(BaseSlotUI& slot) {
    StorageWindowSteps::MoveInto(slot, chestSlots, true, SaveOpenedChest);
}

void ChestInventoryWindow::DoubleClick_ChestSlot(BaseSlotUI& slot) {
    StorageWindowSteps::MoveInto(slot, inventorySlots, true, SaveOpenedChest);
}

void ChestInventoryWindow::DoubleClickAction_HotBar(HotbarSlotUI& hotbarSlot) {
    StorageWindowSteps::MoveInto(hotbarSlot, chestSlots, false, SaveOpenedChest);
}

void ChestInventoryWindow::ChangeSlots() {
    BaseSlotUI* selected = GetSelectedSlot();
    if (!selected) return;
    // GetSelectedSlot searches just the two lists, so a view that is not in the chest list belongs
    // to the inventory.
    if (StorageWindowSteps::Holds(chestSlots, *selected))
        DoubleClick_ChestSlot(*selected);
    else
        DoubleClick_InventorySlot(*selected);
}

void ChestInventoryWindow::PutHotbar() {
    StorageWindowSteps::PutHotbar(inventorySlots, chestSlots, SaveOpenedChest);
}

void ChestInventoryWindow::Button_DropItem() {
    StorageWindowSteps::DropItem(inventorySlots, chestSlots, SaveOpenedChest);
}

void ChestInventoryWindow::Button_DeleteItem() {
    StorageWindowSteps::DeleteItem(inventorySlots, chestSlots, GameState::ChestInventory, SaveOpenedChest);
}

void ChestInventoryWindow::Button_RenameChestName() {
    Chest* chest = OpenedChest();
    if (!chest) return;
    PlayUiClick();
    // The text entry can outlast this window, so its callbacks hold a Ref and test it instead of
    // using a raw `this`.
    const engine::Ref<ChestInventoryWindow> self = *this;
    OpenRenameTextEntry(
        "ChestRenameWindow/Title", kNameLimit, chest->humanName,
        [self](const std::string& newName) {
            if (self) self->RenameChest_Ok(newName);
        },
        [self] {
            if (self) self->RenameChest_Cancel();
        });
    // Gamepad buttons must not act while typing; the next state change enables its maps again.
    engine::InputManager& mapping = engine::InputManager::Current();
    if (engine::InputPlayer* typing = mapping.isReady() ? mapping.GetPlayer(0) : nullptr)
        typing->SetMapsEnabled(false, engine::ControllerType::Joystick, kInventoryMapCategory);
}

void ChestInventoryWindow::RenameChest_Ok(const std::string& newName) {
    // Focus and game state are restored before the chest is looked up, so the player gets back to
    // the window even if no chest is open any more.
    OnCloseRenameChestWindow();
    SetGameStateBack(GameState::ChestInventory);
    Chest* chest = OpenedChest();
    if (!chest) return;
    chest->SetNewName(newName);
    chest->SaveData();
    if (chestNameText) chestNameText->SetText(newName);
    Player* player = LocalPlayer();
    if (!player || !player->AdditionalRPCs) return;
    // Sent last, when the chest already carries the new name. Without the RPC parts the rename
    // still holds locally and in the record.
    if (auto* channel = player->GetComponent<ChestNameRPCs>()) channel->UpdateChestName(*chest);
}

void ChestInventoryWindow::RenameChest_Cancel() {
    PlayUiClick();
    OnCloseRenameChestWindow();
    SetGameStateBack(GameState::ChestInventory);
}

void ChestInventoryWindow::OnCloseRenameChestWindow() {
    // The window is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while captures would die with this temporary lambda at the first wait.
    StartRoutine([](engine::Ref<ChestInventoryWindow> self) -> engine::Routine {
        co_await engine::WaitForEndOfFrame();
        // The window may have been destroyed during the wait. If it was only closed, its list is
        // empty and the loop below does nothing.
        if (!self) co_return;
        // Only inventory views are searched, so when the selected cell is on the chest side the
        // focus is left as it is.
        for (BaseSlotUI* slot : self->inventorySlots)
            if (slot && ToggleOn(*slot)) {
                Select(*slot);
                co_return;
            }
    }(*this));
}

void ChestInventoryWindow::Button_Close() {
    // The sound belongs to the button; OnClose here plays none itself.
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_close);
    CloseWindow();
}
