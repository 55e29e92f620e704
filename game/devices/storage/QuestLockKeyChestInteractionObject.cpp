/*
 * Opens an island chest in exchange for a key item. InteractInner first asks CanInteractChest; a
 * player without the key is turned away, otherwise the gesture takes one key, drops the
 * requirement and calls Unlock. LockState and ReceiveState carry the needed key and the lock flag
 * together, so both sides of the exchange must agree on their order.
 */
#include "game/devices/storage/QuestLockKeyChestInteractionObject.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/tween/DelayedCalls.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/slots/SlotServices.hpp"

using Torvane::ItemType;

bool QuestLockKeyChestInteractionObject::CanInteractChest(Player& player) const {
    if (needItemPlayerInventory == ItemType::None) return true;
    return player.Inventory && player.Inventory->HasInventoryItem(needItemPlayerInventory);
}

void QuestLockKeyChestInteractionObject::InteractInner(Player& player) {
    DeviceUse::MarkActionFrame(player);
    if (!CanInteractChest(player)) {
        // A remote player's failed try ends here; the toast and the delayed close are meant for
        // the local user.
        if (!player.IsLocal()) return;
        CloseWithWait(player);
        Torvane::UI::Slots::ShowToast("Quest/ChestLocked");
        return;
    }
    engine::Ref<QuestLockKeyChestInteractionObject> self(*this);
    engine::Ref<Player> user(player);
    DeviceUse::Gesture(
        player, false,
        [self, user] {
            if (!self || !user) return;
            if (self->needItemPlayerInventory != ItemType::None) {
                // TakeKey reads needItemPlayerInventory, so it has to run before the field is
                // cleared. The clearing comes before Unlock, so a lock state built from then on
                // asks for no key.
                self->TakeKey(*user);
                self->needItemPlayerInventory = ItemType::None;
            }
            self->Unlock(*user);
        },
        [] {});
}

void QuestLockKeyChestInteractionObject::TakeKey(Player& player) {
    if (!player.Inventory) return;
    const PlayerInventory::Cells& cells = player.Inventory->AllInventoryCells();
    // A reversed copy of the cells: with keys in cells 2 and 7, the one in cell 7 goes.
    const PlayerInventory::Cells lastFirst(cells.rbegin(), cells.rend());
    PlayerInventory::RemoveFromInventory(static_cast<int32_t>(needItemPlayerInventory), 1, lastFirst, false);
    DeviceUse::RedrawHotbar(player);
}

void QuestLockKeyChestInteractionObject::CloseWithWait(Player& player) {
    engine::Ref<Player> user(player);
    engine::Invoke(
        *this, "CloseWithWait",
        [user] {
            if (user && user->Interactions) user->Interactions->OnCloseChest();
        },
        kCloseWaitSeconds);
}

std::optional<engine::ObjectArray> QuestLockKeyChestInteractionObject::LockState() const {
    return engine::ObjectArray{engine::NetValue::FromEnum(RPCInteractType::UpdateState),
                               engine::NetValue::FromEnum(needItemPlayerInventory), isLocked};
}

void QuestLockKeyChestInteractionObject::ReceiveState(const engine::ObjectArray& data) {
    const int32_t* key = data.size() >= 3 ? data[1].As<int32_t>() : nullptr;
    const bool* locked = data.size() >= 3 ? data[2].As<bool>() : nullptr;
    // Both values are checked before either is stored, so malformed data cannot leave a new key
    // beside an old lock flag.
    if (!key || !locked) {
        engine::LogWarning(
            "Key chest " + std::to_string(Id()) + ": a lock state without key and flag dropped", this);
        return;
    }
    needItemPlayerInventory = static_cast<ItemType>(*key);
    isLocked = *locked;
    // An unlocked state also marks the loot as generated; a locked one leaves that mark alone.
    if (!isLocked) generatedLoot = true;
}
