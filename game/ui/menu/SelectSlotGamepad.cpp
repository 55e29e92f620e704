#include "game/core/GameManager.hpp"
#include "game/ui/menu/MenuGamepad.hpp"
#include "game/ui/menu/SelectSlotWindow.hpp"

// The slot list's gamepad keys, the first pressed one acting: move the selection, start a new world
// in the selected slot (or offer a locked one), continue it, close, and take it online.
void SelectSlotWindow::Update() {
    engine::InputPlayer* player = MenuGamepad::PlayerFor(*this);
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!player || !game || game->gameState() != Torvane::GameState::SelectSlotSave) return;
    SaveSlotUI* row = RowAt(selectedSlot);
    if (player->GetButtonDown(MenuGamepad::kNextSlot)) {
        SelectNextSlot();
    } else if (player->GetButtonDown(MenuGamepad::kPrevSlot)) {
        SelectPrevSlot();
    } else if (player->GetButtonDown(MenuGamepad::kNewGame)) {
        if (row && row->IsBlocked())
            BuyCallback(*row);
        else if (row)
            NewGameCallback(row->IsEmpty(), selectedSlot);
    } else if (player->GetButtonDown(MenuGamepad::kContinue)) {
        if (row && !row->IsBlocked() && !row->IsEmpty()) ContinueButtonAction(selectedSlot).Forget();
    } else if (player->GetButtonDown(MenuGamepad::kClose)) {
        Button_CloseWindow();
    } else if (player->GetButtonDown(MenuGamepad::kInvite)) {
        if (row) row->Button_Invite();
    } else if (player->GetButtonDown(MenuGamepad::kCopyGameId)) {
        if (row) row->Button_CopyRoomId();
    }
}
