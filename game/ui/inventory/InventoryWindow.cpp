/*
 * Runs the plain inventory window: its cells, the item panel beside them and the exchange with the
 * hotbar. Opening builds the views, selects the first one and then raises the opened event;
 * closing clears the toggles, panels and hotbar action before raising the closed event. A single
 * click updates the panel, and a double click tries to place the stack on the other side. The
 * selection is not stored but read from the toggles, so the toggles are the one source for swap,
 * drop and delete.
 */
#include "game/ui/inventory/InventoryWindow.hpp"

#include "engine/core/App.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/GameManager.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/HotbarWindow.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/inventory/InventorySideWindow.hpp"
#include "game/ui/slots/ArtifactWindowTabUI.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/ui/slots/SlotToggleOn.hpp"
#include "game/utils/events/z_GameEventManager.hpp"

namespace {

using Torvane::GameState;
using Torvane::UI::Hotbar;
using Torvane::UI::Slots::PlayUiClick;
using Torvane::UI::Slots::PlayUiSound;
using Torvane::UI::Slots::ToggleOn;

struct InventoryWindowEvents {
    engine::Event<> opened;
    engine::Event<> closed;
};

// The events live outside any window object, so a subscription is not tied to one window instance.
InventoryWindowEvents& Events() {
    return engine::AppStatic<InventoryWindowEvents>::Get();
}

InfoPanelController* InventoryPanels() {
    const ItemInfoPanelManager* panels = ItemInfoPanelManager::Instance();
    return panels && panels->inventory ? panels->inventory.get() : nullptr;
}

void ShowItem(InventoryWindow::BaseSlotUI& slot, bool isOn) {
    if (InfoPanelController* panels = InventoryPanels()) panels->ItemToggle(slot, isOn);
}

}  // namespace

engine::Event<>& InventoryWindow::InventoryWindowOpened() {
    return Events().opened;
}
engine::Event<>& InventoryWindow::InventoryWindowClosed() {
    return Events().closed;
}

void InventoryWindow::Awake() {
    WindowPopup::Awake();
    // An unlock can arrive while the window is closed; CreateSlots then returns early, and the
    // next opening builds the views.
    InventorySideWindow::FollowUnlocks(this, [this] { CreateSlots(); });
}

void InventoryWindow::OnDestroy() {
    InventorySideWindow::StopFollowingUnlocks(this);
}

void InventoryWindow::OnOpen() {
    WindowPopup::OnOpen();
    InventorySideWindow::OpenBesideHotbar([this](HotbarSlotUI& cell) { DoubleClickAction_HotBar(cell); });
    CreateSlots();
    Torvane::UI::Slots::ShowRecipeBackdrop(true);
    // Raised last, so listeners run after the views have been created and the first cell selected.
    InventoryWindowOpened().Raise();
}

void InventoryWindow::OnClose() {
    WindowPopup::OnClose();
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_close);
    if (ToggleGroup) ToggleGroup->SetAllTogglesOff();
    Torvane::UI::Slots::ShowRecipeBackdrop(false);
    if (InfoPanelController* panels = InventoryPanels()) panels->CloseAll();
    // The hotbar's action captured this window on opening and must not outlive the open state.
    if (BottomPanelWindow* hotbar = Hotbar()) hotbar->ClearDoubleClickActions();
    // Listeners run before the game state goes back to InGame.
    InventoryWindowClosed().Raise();
    SetGameStateBack(GameState::InGame);
}

void InventoryWindow::CreateSlots() {
    if (!IsOpenWindow() || !InventorySlotCreator) return;
    InventorySlotCreator->CreateSlots(
        inventorySlots, [this](BaseSlotUI& slot) { SingleClickAction(slot); },
        [this](BaseSlotUI& slot) { DoubleClick_InventorySlot(slot); });
    // A rebuild also moves the selection to the first cell, so an unlock while the window is open
    // loses the player's earlier choice.
    SelectCell(0);
}

void InventoryWindow::SelectCell(int indexCell) {
    // With 20 views the indexes 0 to 19 pass, while -1 and 20 return without changing the
    // selection.
    if (inventorySlots.empty() || indexCell < 0 || indexCell >= static_cast<int>(inventorySlots.size()))
        return;
    BaseSlotUI& slot = *inventorySlots[static_cast<size_t>(indexCell)];
    if (slot.toggle) slot.toggle->SetIsOn(true);
    // Called directly, so the panel is updated even for a view without a toggle.
    ShowItem(slot, true);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->SetSelectedGameObject(&slot.gameObject());
}

void InventoryWindow::SingleClickAction(BaseSlotUI& slot) {
    Torvane::UI::Slots::PlaySlotClick();
    ShowItem(slot, ToggleOn(slot));
}

void InventoryWindow::DoubleClick_InventorySlot(BaseSlotUI& slot) {
    // Comes before the empty check, so the panel also follows a double click on an empty cell.
    ShowItem(slot, ToggleOn(slot));
    if (slot.IsEmpty()) return;
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_drag);
    const BottomPanelWindow* hotbar = Hotbar();
    if (!hotbar) return;
    // Hotbar cells are collected as base pointers with the missing ones left out, because
    // TryPlaceInto is given a plain list of views.
    std::vector<BaseSlotUI*> cells;
    for (const auto& cell : hotbar->HotBarCells())
        if (cell) cells.push_back(cell.get());
    slot.TryPlaceInto(cells);
}

void InventoryWindow::DoubleClickAction_HotBar(HotbarSlotUI& hotbarSlot) {
    if (hotbarSlot.IsEmpty()) return;
    hotbarSlot.TryPlaceInto(inventorySlots);
}

void InventoryWindow::SwapSlotHotbar() {
    BaseSlotUI* selected = GetSelectedSlot();
    const BottomPanelWindow* hotbar = Hotbar();
    HotbarSlotUI* cell = hotbar ? hotbar->SelectedHotbarCell() : nullptr;
    // Only missing views stop the swap. Empty cells are not filtered out, unlike in the double
    // click moves.
    if (!selected || !cell) return;
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_drag);
    selected->SwapSlot(*cell);
}

InventoryWindow::BaseSlotUI* InventoryWindow::GetSelectedSlot() const {
    // The first view with its toggle on wins; null means nothing is selected, and the callers
    // check for it.
    for (BaseSlotUI* slot : inventorySlots)
        if (slot && ToggleOn(*slot)) return slot;
    return nullptr;
}

void InventoryWindow::Button_DropItem() {
    BaseSlotUI* selected = GetSelectedSlot();
    if (selected && !selected->IsEmpty()) selected->DropItem();
}

void InventoryWindow::Button_DeleteItem() {
    BaseSlotUI* selected = GetSelectedSlot();
    if (!selected || selected->IsEmpty()) return;
    BaseUIManager* ui = BaseUIManager::Instance();
    // Without the confirmation window nothing is deleted, and the game state has not been touched
    // yet.
    if (!ui || !ui->ConfirmDeleteItemWindow) return;
    SetGameStateBack(GameState::DialogWindow);
    // Both answers must set the state back to InventoryMenu, since it was changed to DialogWindow
    // just before. The cell is held by a Ref because its view may be gone by the time the player
    // answers; the delete is then skipped.
    ui->ConfirmDeleteItemWindow->OpenWindow(
        [slot = engine::Ref<BaseSlotUI>(*selected)] {
            SetGameStateBack(GameState::InventoryMenu);
            PlayUiSound(z_SoundConst::Event::Character_Items_pl_item_destroy);
            if (slot) slot->DeleteItem();
            // The cell's delete raised the event already; the ad listener counts both.
            if (z_GameEventManager* events = z_GameEventManager::Instance())
                events->Raise(z_GameEventId::DestroyInventoryItem);
        },
        [] {
            SetGameStateBack(GameState::InventoryMenu);
            PlayUiClick();
        });
}

void InventoryWindow::Button_Close() {
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_close);
    CloseWindow();
}

// Deletes at once without asking, so a caller that wants a confirmation has to get it first;
// Button_DeleteItem does not pass through here.
void InventoryWindow::DeleteItem(BaseSlotUI& selectedSlot) {
    PlayUiSound(z_SoundConst::Event::Character_Items_pl_item_destroy);
    selectedSlot.DeleteItem();
}
