/*
 * Hands the arrows held by a body's container to the player who uses it. Interact decides whether
 * there is anything to take, then OnPickup moves the arrows one type at a time and erases what it
 * moved. Button, sounds, experience and hotbar concern the local player only, while the transfer
 * and the save update run for whichever player is passed in.
 */
#include "game/world/animals/DeadPlayerInteractionObject.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/devices/DeviceUse.hpp"
#include "game/player/ArmsAnimator.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/utils/generated/z_SoundConst.hpp"
#include "game/weapons/arrows/BowArrowContainer.hpp"

namespace {

using Sound = z_SoundConst::Event;
using Torvane::UI::Slots::PlayUiSound;

}  // namespace

bool HasLoot(const BowArrowContainer& container) {
    // Entries with a count of 0 or less are not loot; OnPickup erases those it reaches.
    for (const auto& [type, count] : container.bowArrowData)
        if (count >= 1) return true;
    return false;
}

void DeadPlayerInteractionObject::Awake() {
    if (!BowArrowContainer) BowArrowContainer = GetComponentInParent<::BowArrowContainer>(true);
}

void DeadPlayerInteractionObject::Interact(Player& instigator, bool forceAction) {
    const bool local = instigator.IsLocal();
    const bool hasArrows = BowArrowContainer && HasLoot(*BowArrowContainer);
    if (local) device_use::ShowInteractButton(hasArrows);
    const auto* input = Torvane::InputSystem::InputController::Instance();
    if (!forceAction && !(input && input->InteractionPressed())) return;
    if (local) {
        PlayUiSound(Sound::UI_ui_object_interact);
        device_use::ShowInteractButton(false);
    }
    device_use::MarkActionFrame(instigator);
    if (instigator.armsAnimator) instigator.armsAnimator->canTake = false;
    // Also guards OnPickup, which dereferences the container without a check of its own.
    if (!hasArrows) return;
    // A partial pickup returns false, so it earns no experience and no pickup sound, though the
    // types already moved stay in the inventory.
    if (OnPickup(instigator) && local) {
        if (instigator.Stats) instigator.Stats->AddExp(AddExpType::PickupItem, 1);
        PlayUiSound(Sound::Character_Items_env_pick_item);
    }
    if (local) Torvane::UI::Slots::RedrawHotbar();
    if (SaveLoadManager* saves = SaveLoadManager::Instance())
        saves->UpdatePlayerSaveData(instigator.GetSaveData());
}

bool DeadPlayerInteractionObject::OnPickup(Player& user) {
    if (!user.Inventory) return false;
    auto& arrows = BowArrowContainer->bowArrowData;
    for (auto entry = arrows.begin(); entry != arrows.end();) {
        // Copied out of the map because the entry is erased while its values are still in use.
        const auto [type, count] = *entry;
        if (count < 1) {
            entry = arrows.erase(entry);
            continue;
        }
        // Space is tested for the full count, so a type is never split. With counts 3, 5 and 2
        // where the second does not fit, the first is moved and the other two stay on the body.
        if (!user.Inventory->HasFreeSpace(type, count)) {
            if (user.IsLocal())
                if (auto* messages = TopMessagingInfoController::Instance())
                    messages->ShowMessage_NotEnoughSpace();
            return false;
        }
        user.Inventory->AddItem(type, count, true);
        entry = arrows.erase(entry);
    }
    return true;
}
