/*
 * Opens the island chest directly when it is unlocked and through a keypad when it is not. Both
 * ways run inside a gesture started by InteractInner; the keypad's success callback calls Unlock,
 * and ReceiveState takes over a lock flag that arrives as data.
 */
#include "game/devices/storage/QuestLockChestInteractionObject.hpp"

#include "game/core/GameManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"

void QuestLockChestInteractionObject::InteractInner(Player& player) {
    engine::Ref<QuestLockChestInteractionObject> self(*this);
    engine::Ref<Player> user(player);
    DeviceUse::MarkActionFrame(player);
    DeviceUse::Gesture(
        player, false,
        [self, user] {
            if (!self || !user) return;
            // The lock is read when the gesture calls back, not when the interaction begins, so a
            // chest unlocked in between opens without the keypad.
            if (!self->isLocked) {
                DeviceUse::HideButton(*user);
                self->OpenTreasureChest();
                return;
            }
            self->OpenKeypad(*user);
            self->SendOpening(RPCInteractType::OpenLockWindow);
            self->dataChanged = true;
        },
        [] {});
}

void QuestLockChestInteractionObject::OpenKeypad(Player& player) {
    EnterLockWindowState(Torvane::GameState::ChestCode);
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui || !ui->UnlockCodeChestWindow) return;
    engine::Ref<QuestLockChestInteractionObject> self(*this);
    engine::Ref<Player> user(player);
    ui->UnlockCodeChestWindow->SetCorrectCode(code)
        .SetLengthCode(kCodeLength)
        .SetDelimiter(":")
        .OpenWindow(
            [self, user](const std::string&) {
                if (self && user) self->Unlock(*user);
            },
            [self, user] {
                // Skipped once the chest is unlocked; only a window closed on a locked chest
                // leaves the lock window here.
                if (self && self->isLocked) self->LeaveLockWindow(user.get());
            });
}

void QuestLockChestInteractionObject::ReceiveState(const engine::ObjectArray& data) {
    // The flag sits at index 1; shorter data are ignored without a warning.
    if (data.size() >= 2) ApplyLockFlag(data[1]);
}
