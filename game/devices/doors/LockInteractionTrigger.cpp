/*
 * Turns a use of the lock into a code prompt, and the confirmed prompt into a new lock state. A
 * use by the local player runs the hand gesture first, then opens the window under its own game
 * state. Confirming flips the lock, while the closing callback restores the earlier game state.
 */
#include "game/devices/doors/LockInteractionTrigger.hpp"

#include <string>

#include "game/core/GameManager.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"

using Torvane::Building::LockBaseBuilding;

void LockInteractionTrigger::Interact(Player& instigator, bool forceAction) {
    if (!instigator.IsLocal() || !_locker) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    engine::Ref<Player> user = instigator;
    engine::Ref<LockInteractionTrigger> self = *this;
    DeviceUse::Gesture(
        instigator, false,
        [user, self] {
            // The gesture ends later, so both references are tested again before use.
            if (user && self) self->AskCode(*user);
        },
        [] {});
}

void LockInteractionTrigger::AskCode(Player& user) {
    BaseUIManager* ui = BaseUIManager::Instance();
    Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (!ui || !ui->UnlockCodeChestWindow || !game || !_locker) return;
    // Read before the change, because the closing callback must return to this state.
    const Torvane::GameState before = game->gameState();
    game->ChangeState(Torvane::GameState::ChestCode);
    engine::Ref<LockBaseBuilding> lock = _locker;
    engine::Ref<Player> player = user;
    ui->UnlockCodeChestWindow->SetCorrectCode(_locker->IsLocked() ? _locker->GetCode() : std::string())
        .SetLengthCode(kCodeLength)
        .SetDelimiter("")
        .OpenWindow(
            [lock, player](const std::string& entered) {
                if (!lock) return;
                // The entered text is not compared here. With an open lock, entering 1234 stores
                // 1234 and locks; with a locked one, the code is cleared and the lock opens.
                const bool lockNow = !lock->IsLocked();
                lock->SetCode(lockNow ? entered : std::string());
                lock->SetLocked(lockNow);
                if (player) DeviceUse::HideButton(*player);
            },
            [before, player] {
                if (Torvane::GameManager* manager = Torvane::GameManager::Instance())
                    manager->ChangeState(before);
                if (player && player->Interactions) player->Interactions->OnCloseChest();
            });
}
