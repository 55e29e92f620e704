/*
 * Turns a door that may demand a key item. needItemPlayerInventory holds the demand, and None
 * means the door is free. The first use with the key consumes it, drops the demand and sends the
 * change to the room; from then on each use just plays a gesture that flips closed and tweens the
 * leaf. RPC_Interact takes in the demand sent by other peers.
 */
#include "game/devices/doors/DoorInteractionObject.hpp"

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/text/Localization.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/Player.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;

namespace {

engine::Vector3 WithYaw(const engine::Transform& part, float yaw) {
    engine::Vector3 euler = part.localEulerAngles();
    euler.y = yaw;
    return euler;
}

}  // namespace

// Puts the leaf at the yaw for closed at once, without a tween. Listeners get true here and false
// when a use starts a turn.
void DoorInteractionObject::UpdateRotateDoor() {
    if (!doorTransform) return;
    doorTransform->SetLocalEulerAngles(WithYaw(*doorTransform, YawOf(closed)));
    changeState.Raise(true);
}

bool DoorInteractionObject::CanInteractDoor(Player& instigator) const {
    if (needItemPlayerInventory == ItemType::None) return true;
    // A player without an inventory cannot open a door that demands a key.
    return instigator.Inventory && instigator.Inventory->HasInventoryItem(needItemPlayerInventory);
}

void DoorInteractionObject::Interact(Player& instigator, bool forceAction) {
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    DeviceUse::MarkActionFrame(instigator);
    // Leaving here, before the gesture, keeps the door still; only the local player sees the
    // message.
    if (!CanInteractDoor(instigator)) {
        if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
            toasts && instigator.IsLocal())
            toasts->ShowMessage(engine::Localization::Current().GetText("Quest/DoorLocked"));
        return;
    }
    if (needItemPlayerInventory != ItemType::None) {
        // The order matters: ConsumeKey reads the demanded item, so it must run before the demand
        // becomes None, and the message must follow because it carries the new value.
        ConsumeKey(instigator);
        needItemPlayerInventory = ItemType::None;
        dataChanged = true;
        if (instigator.IsLocal()) SendKeyDemand(instigator);
    }
    engine::Ref<Player> user = instigator;
    engine::Ref<DoorInteractionObject> self = *this;
    DeviceUse::Gesture(
        instigator, false,
        [user, self] {
            if (!self) return;
            if (user && user->IsLocal())
                DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_open_storage);
            // Flipped first, because the target yaw below is taken from the new state.
            self->closed = !self->closed;
            if (self->doorTransform)
                engine::DOLocalRotate(*self->doorTransform,
                                      WithYaw(*self->doorTransform, self->YawOf(self->closed)), kTurnSeconds);
            // Raised as the turn begins; the tween goes on for kTurnSeconds afterwards.
            self->changeState.Raise(false);
        },
        [] {});
}

void DoorInteractionObject::ConsumeKey(Player& instigator) {
    if (!instigator.Inventory) return;
    const PlayerInventory::Cells& cells = instigator.Inventory->AllInventoryCells();
    // A reversed copy, so the removal gets the last inventory cell first in its list.
    const PlayerInventory::Cells lastFirst(cells.rbegin(), cells.rend());
    PlayerInventory::RemoveFromInventory(static_cast<int32_t>(needItemPlayerInventory), 1, lastFirst, false);
    if (instigator.IsLocal()) DeviceUse::RedrawHotbar(instigator);
}

void DoorInteractionObject::RPC_Interact(const engine::ObjectArray& data) {
    // An empty message, or one whose first value is not an int32, is dropped and the current
    // demand kept.
    const int32_t* demand = data.empty() ? nullptr : data.front().As<int32_t>();
    if (!demand) {
        engine::LogWarning(
            "Door " + gameObject().name() + ": key demand message without an item type dropped", this);
        return;
    }
    // Only stored, not marked as changed here or sent on. A received None frees the door on this
    // peer too.
    needItemPlayerInventory = static_cast<ItemType>(*demand);
}

void DoorInteractionObject::UpdateRemoteInteractionObject() {
    Player* local = Player::Instance();
    // Sends the demand only if it has changed on this peer, so an untouched door sends nothing.
    if (local && dataChanged) SendKeyDemand(*local);
}

void DoorInteractionObject::SendKeyDemand(Player& sender) {
    // Without the player's message channel the demand is not sent.
    if (!sender.AdditionalRPCs) return;
    sender.AdditionalRPCs->UpdateInteractionObject(
        Id(), engine::ObjectArray{engine::NetValue::FromEnum(needItemPlayerInventory)});
}
