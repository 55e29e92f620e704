/*
 * Turns gamepad input into inventory actions while the game is in its inventory state. Awake wires
 * the drop button to the window; Update then focuses and ticks that button and times the move
 * action itself through pressedAt_ and longPressUsed_. A short press ends in TryMoveItem, which
 * remembers the first picked slot between presses, while a long hold ends in TryUseItem, which
 * hands the slot to one of the local player's controllers.
 */
#include "game/ui/inventory/InventoryWindowGamepadSupport.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerBuildController.hpp"
#include "game/player/PlayerDraftController.hpp"
#include "game/player/food/PlayerFoodController.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/GamepadSlotMove.hpp"
#include "game/ui/windows/TrasherInventoryWindow.hpp"

namespace {

using Torvane::Database::DatabaseItem;
using Torvane::InputSystem::InputController;

template <class List>
bool Contains(const List& list, Torvane::ItemType item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

Torvane::ItemType ItemOf(const InventoryWindow::BaseSlotUI& slot) {
    const Torvane::UI::Slots::SlotModel_t cell = Torvane::UI::Slots::CellOf(slot);
    return static_cast<Torvane::ItemType>(cell.propID);
}

template <class Controller>
Controller* OfLocalPlayer() {
    Player* player = Player::Instance();
    return player ? player->GetComponentInChildren<Controller>(true) : nullptr;
}

}  // namespace

void InventoryWindowGamepadSupport::Awake() {
    if (!_dropItemButton || !_inventoryWindow) return;
    const InputController* input = InputController::Instance();
    const GameplayConst defaults;
    // The callbacks capture the window reference rather than this component and check it again at
    // each press. Without an input controller the button is still set up, but with a null player.
    _dropItemButton
        ->Init(kDropAction, input ? input->Player() : nullptr, _gameplayConst ? *_gameplayConst : defaults)
        .SetPressedAction([window = _inventoryWindow] {
            if (window) window->Button_DropItem();
        })
        .SetLongPressedAction([window = _inventoryWindow] {
            if (window) window->Button_DeleteItem();
        });
}

void InventoryWindowGamepadSupport::Update() {
    if (!_inventoryWindow || !_inventoryWindow->CanControlGamepad()) return;
    const InputController* input = InputController::Instance();
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    engine::InputPlayer* player = input ? input->Player() : nullptr;
    // A non-null player implies a non-null input, so the later dereferences of input need no check
    // of their own.
    if (!player || !input->IsGamepadInput() || !game ||
        game->gameState() != Torvane::GameState::InventoryMenu) {
        if (_dropItemButton) _dropItemButton->SetFocus(false);
        return;
    }
    if (_dropItemButton) {
        _dropItemButton->SetFocus(true);
        _dropItemButton->OnUpdate();
    }
    const GameplayConst defaults;
    const GameplayConst& timings = _gameplayConst ? *_gameplayConst : defaults;
    const float now = engine::App::Current().time().unscaledTime();
    if (player->GetButtonDown(kMoveAction)) {
        pressedAt_ = now;
        longPressUsed_ = false;
    }
    if (pressedAt_ >= 0.0f) {
        const float held = now - pressedAt_;
        // Release is tested before the long hold, so one update never does both. With a delay of
        // 0.2 and a duration of 0.5, a release at 0.15 moves, one at 0.4 does nothing, and a hold
        // still down at 0.7 uses the item.
        if (player->GetButtonUp(kMoveAction)) {
            if (!longPressUsed_ && held <= timings.longPressDelay)
                TryMoveItem(_inventoryWindow->GetSelectedSlot());
            pressedAt_ = -1.0f;
        } else if (!longPressUsed_ && held >= timings.longPressDelay + timings.longPressDuration) {
            // Set before the use so that further updates of the same hold don't repeat it; the
            // next press clears it.
            longPressUsed_ = true;
            TryUseItem(_inventoryWindow->GetSelectedSlot());
        }
    }
    if (player->GetButtonDown(kSwapHotbarAction)) _inventoryWindow->SwapSlotHotbar();
}

void InventoryWindowGamepadSupport::TryMoveItem(InventoryWindow::BaseSlotUI* selected) {
    // Copied first because the helper works on the field itself, and an exchange puts the pick
    // down. The copy still names the first slot for the tag test below, where either end in the
    // trasher zone refreshes that window.
    engine::Ref<InventoryWindow::BaseSlotUI> picked = _lastSelectedSlot;
    if (!Torvane::UI::Slots::GamepadPickOrSwap(_lastSelectedSlot, selected)) return;
    const char* trasher = Torvane::UI::Slots::kItemTrasherZoneTag;
    BaseUIManager* ui = BaseUIManager::Instance();
    if ((picked->gameObject().CompareTag(trasher) || selected->gameObject().CompareTag(trasher)) && ui &&
        ui->TrasherInventoryWindow)
        ui->TrasherInventoryWindow->OnItemsChanged();
}

void InventoryWindowGamepadSupport::TryUseItem(InventoryWindow::BaseSlotUI* selected) {
    if (!selected || selected->IsEmpty()) return;
    const Torvane::ItemType item = ItemOf(*selected);
    // The lists are tried in order and the first match wins, so an item in both the building and
    // the used list is only built with.
    if (Contains(DatabaseItem::isBuildingType, item)) {
        if (auto* build = OfLocalPlayer<PlayerBuildController>()) build->TryBuildThis(*selected);
    } else if (Contains(DatabaseItem::usedType, item)) {
        if (auto* food = OfLocalPlayer<PlayerFoodController>()) food->TryEatThis(*selected);
    } else if (Contains(DatabaseItem::draftItems, item)) {
        if (auto* drafts = OfLocalPlayer<PlayerDraftController>()) drafts->TryLearn(*selected);
    }
}
