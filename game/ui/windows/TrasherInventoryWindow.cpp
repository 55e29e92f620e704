/*
 * Lets the player sell items to the trader, and shows the shell-pearl balance during play. Opening
 * builds the inventory and sell cells and routes hotbar double clicks here. Moves that touch the
 * sell cells end in OnItemsChanged, which prices them anew through the trader in
 * TraderOnDovo::LastInteraction. A sale pays and empties the cells, while closing hands back what
 * is still in them and then clears that trader. The balance window listens for player counts and
 * game states and opens or closes itself to match.
 */
#include "game/ui/windows/TrasherInventoryWindow.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/building/EntitiesManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/input/labels/InputGlyphs.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/items/ItemToasts.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/trade/TraderOnDovo.hpp"
#include "game/trade/WelcomeDovoTrigger.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/HotbarWindow.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/InventoryTradeSlotUI.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/ui/trade/TrashZoneCellsCreator.hpp"
#include "game/ui/trade/TrasherSlotUI.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace {

using Torvane::GameState;
using Torvane::Database::DatabaseItem;
using Torvane::UI::Hotbar;
using Torvane::UI::Slots::PlayUiClick;
using Torvane::UI::Slots::PlayUiSound;

void PlayDrag() {
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_drag);
}

// The glyph matches the input device in use when the window opens, because OnOpen is where the
// caption is set. A sprite index of 12 puts index=12 into the appended tag; without a gamepad or a
// glyph the plain caption stays.
std::string SellCaption() {
    const std::string text = engine::Localization::Current().GetText("VendorChestWindow/Sell/Title");
    if (!Torvane::InputSystem::IsGamepadInUse()) return text;
    const auto glyph = Torvane::InputSystem::GlyphForAction("UISubmit");
    if (!glyph) return text;
    return text + engine::FormatText(" <sprite=\"controllers\" index={0} tint=1>",
                                     std::to_string(glyph->spriteIndex));
}

// What no longer fits lands in front of the player, so nothing handed back is lost.
void DropInFront(const Torvane::UI::Slots::SlotModel_t& cell) {
    Torvane::ShowInventoryFullToast();
    if (Torvane::EntitiesManager* entities = Torvane::EntitiesManager::Instance()) {
        entities->DropItemGround(cell);
        return;
    }
    engine::LogError("There is no EntitiesManager to drop " + std::to_string(cell.quantity) + " of item " +
                     std::to_string(cell.propID) + " in front of the player: they are lost");
}

}  // namespace

void TrasherInventoryWindow::Awake() {
    WindowPopup::Awake();
    // The subscription lasts from Awake to OnDestroy, so an unlock can arrive while the window is
    // closed. CreateInventorySlots ignores it then, and the next OnOpen builds the cells anyway.
    PlayerInventory::InventorySlotUnlocked().Subscribe(this, &TrasherInventoryWindow::CreateInventorySlots);
}

void TrasherInventoryWindow::OnDestroy() {
    PlayerInventory::InventorySlotUnlocked().UnsubscribeOwner(this);
}

void TrasherInventoryWindow::OnOpen() {
    WindowPopup::OnOpen();
    BaseUIManager* ui = BaseUIManager::Instance();
    if (ui && ui->ShellCounterInGameWindow) ui->ShellCounterInGameWindow->CloseWindow();
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_open);
    // The callback captures this window, so OnClose has to clear it from the hotbar again.
    if (BottomPanelWindow* hotbar = Hotbar())
        hotbar->SetDoubleClickAction([this](HotbarSlotUI& cell) { PutHotbarIntoTrash(cell); });
    CreateInventorySlots();
    // The list holds plain pointers to the cells of the previous opening, so it is emptied before
    // the creator fills it.
    trasherSlots.clear();
    if (trashZoneCreator)
        trashZoneCreator->CreateSlots(ToggleGroup.get(), trasherSlots,
                                      [this](TrasherSlotUI& cell) { TakeFromTrash(cell); });
    // One inventory cell starts switched on, so GetSelectedSlot has an answer before the first
    // click and the gamepad has a place to start from.
    if (!inventorySlots.empty()) {
        BaseSlotUI& first = *inventorySlots.front();
        if (first.toggle) first.toggle->SetIsOn(true);
        if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
            events->SetSelectedGameObject(&first.gameObject());
    }
    countResourceGained = 0;
    ShowResources();
    if (ShellPearCounterUi) ShellPearCounterUi->UpdateText();
    if (ui && ui->BlackScreenWindow) ui->BlackScreenWindow->OpenWindow();
    if (_sellButtonText) _sellButtonText->SetText(SellCaption());
}

void TrasherInventoryWindow::OnClose() {
    WindowPopup::OnClose();
    BottomPanelWindow* hotbar = Hotbar();
    if (hotbar) hotbar->ClearDoubleClickActions();
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_close);
    // The items go back before the hotbar is redrawn, so its cells show whatever the return
    // changed.
    ReturnItems();
    if (hotbar) hotbar->UpdateViewAllSlots();
    if (ToggleGroup) ToggleGroup->SetAllTogglesOff();
    TraderOnDovo::LastInteraction() = {};
    if (BaseUIManager* ui = BaseUIManager::Instance(); ui && ui->BlackScreenWindow)
        ui->BlackScreenWindow->CloseWindow();
    SetGameStateBack(GameState::InGame);
}

// Hands each filled sell cell back to the inventory and drops the rest. AddItem returns what did
// not fit: for 10 items with room for 7 it gives 3, and the copied cell's quantity becomes 3 for
// the drop. Without an inventory the whole quantity is dropped.
void TrasherInventoryWindow::ReturnItems() {
    PlayerInventory* inventory = Torvane::UI::Slots::LocalInventory();
    for (TrasherSlotUI* slot : trasherSlots) {
        if (!slot || slot->IsEmpty()) continue;
        Torvane::UI::Slots::SlotModel_t cell = Torvane::UI::Slots::CellOf(*slot);
        const int32_t left =
            inventory ? inventory->AddItem(cell.propID, cell.quantity, cell.propCond, false,
                                           DatabaseItem::IsTool(cell.propID), cell.data.value_or(""))
                      : cell.quantity;
        if (left > 0) {
            cell.quantity = left;
            DropInFront(cell);
        }
        // The cell is emptied however the return went, so the same items cannot be handed out
        // twice.
        slot->slotModel->ResetSlotAt(0);
        slot->UpdateView();
    }
}

void TrasherInventoryWindow::CreateInventorySlots() {
    if (!IsOpenWindow() || !InventorySlotCreator) return;
    // The first callback only plays the click; the second one moves the cell's item into the sell
    // cells.
    InventorySlotCreator->CreateSlots(
        inventorySlots, [](BaseSlotUI&) { Torvane::UI::Slots::PlaySlotClick(); },
        [this](BaseSlotUI& slot) { PutIntoTrash(slot); });
}

// Starts from zero and adds the trader's price for each filled sell cell, so two cells worth 4 and
// 6 give 10 however often this runs. Without a trader the value stays 0.
void TrasherInventoryWindow::RecalculateResources() {
    countResourceGained = 0;
    const TraderOnDovo* trader = TraderOnDovo::LastInteraction().get();
    if (!trader) return;
    for (const TrasherSlotUI* slot : trasherSlots)
        if (slot && !slot->IsEmpty())
            countResourceGained +=
                trader->GetPealShellFor(slot->slotModel->GetItemType(), slot->slotModel->GetCount());
}

void TrasherInventoryWindow::ShowResources() {
    if (!countGetResourceText) return;
    countGetResourceText->SetText(
        engine::FormatText(engine::Localization::Current().GetText("VendorChestWindow/YouGetText"),
                           std::to_string(countResourceGained)));
}

void TrasherInventoryWindow::OnItemsChanged() {
    RecalculateResources();
    ShowResources();
}

// Cells are compared by address, so the two sides are told apart without looking at a cell's type.
bool TrasherInventoryWindow::IsTrasherSlot(const BaseSlotUI& slot) const {
    return std::find(trasherSlots.begin(), trasherSlots.end(), &slot) != trasherSlots.end();
}

void TrasherInventoryWindow::PutIntoTrash(BaseSlotUI& slot) {
    if (slot.IsEmpty()) return;
    PlayDrag();
    slot.TryPlaceInto(trasherSlots);
    // The recount has to follow TryPlaceInto, because it prices the sell cells as they stand at
    // that moment. When nothing found a place, it simply arrives at the same value.
    OnItemsChanged();
    Torvane::UI::Slots::SaveOpenedChest();
}

void TrasherInventoryWindow::TakeFromTrash(BaseSlotUI& slot) {
    if (slot.IsEmpty()) return;
    PlayDrag();
    slot.TryPlaceInto(inventorySlots);
    OnItemsChanged();
    Torvane::UI::Slots::SaveOpenedChest();
}

// Unlike the moves between the window's own two sides, this one plays no drag sound here.
void TrasherInventoryWindow::PutHotbarIntoTrash(HotbarSlotUI& cell) {
    if (cell.IsEmpty()) return;
    cell.TryPlaceInto(trasherSlots);
    OnItemsChanged();
    Torvane::UI::Slots::SaveOpenedChest();
}

// This relies on the toggles of both sides belonging to ToggleGroup and sitting on the same object
// as their slot view. A toggle without such a view beside it gives null.
TrasherInventoryWindow::BaseSlotUI* TrasherInventoryWindow::GetSelectedSlot() const {
    engine::ui::Toggle* on = ToggleGroup ? ToggleGroup->GetFirstActiveToggle() : nullptr;
    return on ? on->gameObject().GetComponent<BaseSlotUI>() : nullptr;
}

void TrasherInventoryWindow::SlotExchange() {
    BaseSlotUI* selected = GetSelectedSlot();
    if (!selected) return;
    // Membership in the sell cells decides the direction. The cast in the other branch keeps a
    // selected view of another kind from being put up for sale.
    if (IsTrasherSlot(*selected))
        TakeFromTrash(*selected);
    else if (dynamic_cast<Torvane::UI::Slots::InventoryTradeSlotUI*>(selected))
        PutIntoTrash(*selected);
}

void TrasherInventoryWindow::PutHotbar() {
    BaseSlotUI* selected = GetSelectedSlot();
    const BottomPanelWindow* hotbar = Hotbar();
    HotbarSlotUI* cell = hotbar ? hotbar->SelectedHotbarCell() : nullptr;
    if (!selected || !cell) return;
    PlayDrag();
    selected->SwapSlot(*cell);
    // A swap with an inventory cell cannot change the sale value, so only a sell cell causes a
    // recount.
    if (IsTrasherSlot(*selected)) OnItemsChanged();
}

// Sells the content of the sell cells in one go. When the value is 0, no money is added and no
// icons fly, but the message still appears and the cells are still emptied.
void TrasherInventoryWindow::Button_ExchangeResource() {
    PlayUiSound(z_SoundConst::Event::buy);
    // Paid for what lies in the cells now, whatever moved them.
    RecalculateResources();
    const int32_t value = countResourceGained;
    if (value > 0) {
        // The balance rises before the icons fly, so the redraw that ends the flight shows the new
        // sum.
        if (MoneyManager* money = MoneyManager::Instance()) money->AddMoneyShell(value, false);
        FlyShellPearls(value);
    }
    if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance())
        toasts->ShowMessage_Shop_AddShellPearl(value);
    // The value and the cells are reset together, so ShowResources below shows 0 for an empty row.
    countResourceGained = 0;
    for (TrasherSlotUI* slot : trasherSlots) {
        if (!slot || !slot->slotModel) continue;
        slot->slotModel->ResetSlotAt(0);
        slot->UpdateView();
    }
    ShowResources();
}

// Each icon carries value / kShellPearlIcons in whole numbers: 23 gives 4 per icon, 20 in all, and
// 3 gives 0. The closing UpdateText does not depend on these shares, so the remainder is not
// missing from the counter afterwards.
void TrasherInventoryWindow::FlyShellPearls(int32_t value) {
    ParticleManager* particles = ParticleManager::Instance();
    ShellPearlCounterUI* counter = ShellPearCounterUi.get();
    if (!counter || !counter->counterText) return;
    // The payment has already been made, so without a flight the counter is redrawn at once.
    if (!particles || !sourceFly) return counter->UpdateText();
    // The counter may be gone when the flight ends, so the callback holds a Ref and tests it.
    const engine::Ref<ShellPearlCounterUI> ref(*counter);
    particles->FlyItemUI(*sourceFly, *counter->counterText, kShellPearlIcons, shellPearlIconTemplate,
                         value / kShellPearlIcons, transform(), [ref] {
                             if (ref) ref->UpdateText();
                         });
}

void TrasherInventoryWindow::Button_DropItem() {
    BaseSlotUI* selected = GetSelectedSlot();
    if (!selected || selected->IsEmpty()) return;
    selected->DropItem();
    // A drop out of a sell cell lowers the sale value; one out of the inventory does not.
    if (IsTrasherSlot(*selected)) OnItemsChanged();
}

void TrasherInventoryWindow::Button_DeleteItem() {
    BaseSlotUI* selected = GetSelectedSlot();
    if (!selected || selected->IsEmpty()) return;
    BaseUIManager* ui = BaseUIManager::Instance();
    // The dialog is looked for before the state changes; otherwise the game would be left in
    // DialogWindow with no question to answer.
    if (!ui || !ui->ConfirmDeleteItemWindow) return;
    SetGameStateBack(GameState::DialogWindow);
    // The answer comes later, when the window or the cell may no longer exist, so both are held as
    // Refs and tested. Both answers put the state back to TradeTrasher.
    const engine::Ref<TrasherInventoryWindow> self(*this);
    ui->ConfirmDeleteItemWindow->OpenWindow(
        [self, slot = engine::Ref<BaseSlotUI>(*selected)] {
            SetGameStateBack(GameState::TradeTrasher);
            if (!slot) return;
            // The cell's delete plays the destroy sound and raises the destroyed-item event.
            slot->DeleteItem();
            if (self && self->IsTrasherSlot(*slot)) self->OnItemsChanged();
        },
        [] {
            SetGameStateBack(GameState::TradeTrasher);
            PlayUiClick();
        });
}

void TrasherInventoryWindow::Button_Close() {
    PlayUiClick();
    CloseWindow();
}

void ShellCounterInGameWindow::OnEnable() {
    WindowPopup::OnEnable();
    WelcomeDovoTrigger::OnChangePlayersTradeDovo().Subscribe(this,
                                                             &ShellCounterInGameWindow::OnChangePlayers);
    Torvane::GameManager::GameStateChanged().Subscribe(this, &ShellCounterInGameWindow::Evaluate);
}

void ShellCounterInGameWindow::OnDisable() {
    WindowPopup::OnDisable();
    WelcomeDovoTrigger::OnChangePlayersTradeDovo().UnsubscribeOwner(this);
    Torvane::GameManager::GameStateChanged().UnsubscribeOwner(this);
}

void ShellCounterInGameWindow::OnChangePlayers(int32_t count) {
    // The flag is kept for later state events. Evaluate is called here with the current state,
    // because a new player count does not itself change the game state.
    canShow = count > 0;
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!game) return CloseWindow();
    Evaluate(game->gameState());
}

// Both conditions must hold. With 2 players aboard, InGame opens the counter and DialogWindow
// closes it until an allowed state returns; with 0 aboard it stays closed in every state.
void ShellCounterInGameWindow::Evaluate(Torvane::GameState state) {
    const bool allowed =
        state == GameState::InGame || state == GameState::CheatPanel || state == GameState::TradeTrasher;
    if (canShow && allowed)
        OpenWindow();
    else
        CloseWindow();
}
