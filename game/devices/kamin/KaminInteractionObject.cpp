/*
 * Puts a held plank into the stove. Interact checks the stove, the held item and the room for a
 * log before it shows the button, and a press starts a gesture whose second callback adds the
 * wood, takes the plank and updates the save.
 */
#include "game/devices/kamin/KaminInteractionObject.hpp"

#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

using Torvane::ItemType;

void KaminInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!kamin || DeviceUse::Held(instigator) != ItemType::Planks || !kamin->CanAddWood()) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The callbacks can run after this call has returned, so they capture references and test them
    // again in case the player or the stove is gone by then.
    engine::Ref<Player> user = instigator;
    engine::Ref<Torvane::Building::Kamin> stove = kamin;
    DeviceUse::Gesture(
        instigator, false,
        [user] {
            if (user) DeviceUse::HideButton(*user);
        },
        [user, stove] {
            if (!user || !stove) return;
            FireUse::InteractSound(*user);
            stove->AddWood();
            DeviceUse::TakeOneFromHand(*user);
            DeviceUse::RedrawHand(*user);
            if (SaveLoadManager* save = SaveLoadManager::Instance()) save->KaminsUpdate();
            DeviceUse::StoreLocalRecord();
        });
}
