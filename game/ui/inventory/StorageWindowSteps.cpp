/*
 * Implements storage window actions as free functions that keep no state: the caller passes both
 * sides and the save callback each time. Most steps find the view through Selected, act on its
 * cell, and save afterwards if that view belongs to the chest side. Deletion is split in two, with
 * the second half running from the confirm dialog's answer.
 */
#include "game/ui/inventory/StorageWindowSteps.hpp"

#include <algorithm>
#include <utility>

#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "game/ui/ClosesToState.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/ui/slots/SlotToggleOn.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace StorageWindowSteps {
namespace {

using Torvane::UI::Slots::PlayUiSound;
using Torvane::UI::Slots::ToggleOn;

// An empty callback is allowed and means nothing is saved.
void SaveWhenFromChest(const Side& chest, const BaseSlotUI& slot, const std::function<void()>& saveChest) {
    if (saveChest && Holds(chest, slot)) saveChest();
}

}  // namespace

BaseSlotUI* Selected(const Side& inventory, const Side& chest) {
    for (const Side* side : {&inventory, &chest})
        for (BaseSlotUI* slot : *side)
            if (slot && ToggleOn(*slot)) return slot;
    return nullptr;
}

bool Holds(const Side& side, const BaseSlotUI& slot) {
    return std::find(side.begin(), side.end(), &slot) != side.end();
}

// Saves whichever side the stack came from, since the chest may be the source or the target; an
// empty view neither sounds nor saves.
void MoveInto(BaseSlotUI& slot, const Side& target, bool withSound, const std::function<void()>& saveChest) {
    if (slot.IsEmpty()) return;
    if (withSound) PlayUiSound(z_SoundConst::Event::UI_ui_inventory_drag);
    slot.TryPlaceInto(target);
    if (saveChest) saveChest();
}

void PutHotbar(const Side& inventory, const Side& chest, const std::function<void()>& saveChest) {
    BaseSlotUI* selected = Selected(inventory, chest);
    const BaseUIManager* ui = BaseUIManager::Instance();
    Torvane::UI::Slots::HotbarSlotUI* cell =
        ui && ui->BottomPanelWindow ? ui->BottomPanelWindow->SelectedHotbarCell() : nullptr;
    // Only the presence of both views matters: an empty selected view is still exchanged, which
    // can bring the hotbar's stack into it.
    if (!selected || !cell) return;
    PlayUiSound(z_SoundConst::Event::UI_ui_inventory_drag);
    selected->SwapSlot(*cell);
    SaveWhenFromChest(chest, *selected, saveChest);
}

void DropItem(const Side& inventory, const Side& chest, const std::function<void()>& saveChest) {
    BaseSlotUI* selected = Selected(inventory, chest);
    if (!selected || selected->IsEmpty()) return;
    selected->DropItem();
    SaveWhenFromChest(chest, *selected, saveChest);
}

void DeleteItem(const Side& inventory, const Side& chest, Torvane::GameState windowState,
                std::function<void()> saveChest) {
    BaseSlotUI* selected = Selected(inventory, chest);
    if (!selected || selected->IsEmpty()) return;
    BaseUIManager* ui = BaseUIManager::Instance();
    // Checked before the state changes; otherwise the game would enter DialogWindow with no dialog
    // to lead it back.
    if (!ui || !ui->ConfirmDeleteItemWindow) return;
    SetGameStateBack(Torvane::GameState::DialogWindow);
    // Decided now because the answer comes through a callback, which carries this flag instead of
    // references to the caller's side lists.
    const bool fromChest = Holds(chest, *selected);
    ui->ConfirmDeleteItemWindow->OpenWindow(
        [slot = engine::Ref<BaseSlotUI>(*selected), fromChest, windowState,
         saveChest = std::move(saveChest)] {
            SetGameStateBack(windowState);
            PlayUiSound(z_SoundConst::Event::Character_Items_pl_item_destroy);
            if (slot) slot->DeleteItem();
            // Depends on the flag alone, so the chest is saved even if the view has gone by the
            // time of the answer.
            if (fromChest && saveChest) saveChest();
            // The cell's delete raised the event already; the ad listener counts both.
            if (z_GameEventManager* events = z_GameEventManager::Instance())
                events->Raise(z_GameEventId::DestroyInventoryItem);
        },
        [windowState] {
            SetGameStateBack(windowState);
            Torvane::UI::Slots::PlayUiClick();
        });
}

}  // namespace StorageWindowSteps
