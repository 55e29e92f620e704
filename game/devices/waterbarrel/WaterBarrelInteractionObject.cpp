/*
 * Chooses one of three uses from the held item and the barrel's state, then plays it as an arm
 * gesture. The change to barrel and hand happens in the gesture's first callback, and the second
 * one only plays a sound. The callbacks may run after `Interact` has returned, so they hold
 * references to the user and barrel and check them again. A local user's change ends by refreshing
 * the player's and barrels' save records.
 */
#include "game/devices/waterbarrel/WaterBarrelInteractionObject.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/items/SlotModel.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/ui/TopMessagingInfoController.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

using Torvane::ItemType;
using Torvane::Building::WaterBarrelBaseBuilding;

namespace {

// The local user's side of a change: button hidden, the records refreshed.
void AfterLocalChange(const Player& user) {
    // Remote users' changes stop here, so their actions touch neither this screen's button nor the
    // records refreshed below.
    if (!user.IsLocal()) return;
    DeviceUse::HideButton(user);
    DeviceUse::StoreLocalRecord();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->UpdateWaterBarrels();
}

// Whether the user is local is asked when the sound is due, not when the callback is made, and a
// user gone by then is silent.
std::function<void()> LocalSound(const engine::Ref<Player>& user, const engine::Guid& event) {
    return [user, event] {
        if (user && user->IsLocal()) DeviceUse::PlaySound(event);
    };
}

}  // namespace

void WaterBarrelInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!WaterBarrel) return;
    const ItemType held = DeviceUse::Held(instigator);
    // The button shows on each call that offers a use, while the use itself runs only when the
    // action is pressed or forced.
    const auto offer = [&](void (WaterBarrelInteractionObject::*use)(Player&)) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) (this->*use)(instigator);
    };
    // The order matters. With a filled cup on the barrel, a user holding a full cup is offered the
    // take, and pouring comes only after that cup is gone. An empty cup in hand does not block the
    // take either, since `CanAddCup` is false while a cup stands there.
    if (DeviceUse::Eating(instigator))
        DeviceUse::HideAll(instigator);
    else if (held == ItemType::Cup && WaterBarrel->CanAddCup())
        offer(&WaterBarrelInteractionObject::PlaceCup);
    else if (WaterBarrel->CanTakeCup())
        offer(&WaterBarrelInteractionObject::TakeCup);
    else if (held != ItemType::CupFull || !WaterBarrel->CanAddWater())
        DeviceUse::HideAll(instigator);
    else
        offer(&WaterBarrelInteractionObject::PourCup);
}

void WaterBarrelInteractionObject::PlaceCup(Player& instigator) {
    DeviceUse::HideButton(instigator);
    DeviceUse::MarkActionFrame(instigator);
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterBarrelBaseBuilding> barrel = WaterBarrel;
    DeviceUse::Gesture(
        instigator, false,
        [user, barrel] {
            // The player or the barrel may be gone by the time the gesture gets here; then nothing
            // is placed and the hand keeps its cup.
            if (!user || !barrel) return;
            // The condition must be read before the cell is reset, because an empty hand would
            // report 0 and the cup would lose its wear state.
            barrel->AddEmptyCup(DeviceUse::HeldCondition(*user));
            if (auto* cell = DeviceUse::HandCell(*user)) cell->ResetSlotAt(0);
            DeviceUse::RedrawHand(*user);
            AfterLocalChange(*user);
        },
        LocalSound(user, z_SoundConst::Event::UI_ui_object_interact));
}

void WaterBarrelInteractionObject::TakeCup(Player& instigator) {
    DeviceUse::MarkActionFrame(instigator);
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterBarrelBaseBuilding> barrel = WaterBarrel;
    DeviceUse::Gesture(
        instigator, true,
        [user, barrel] {
            if (!user || !barrel || !user->Inventory) return;
            // A result above 0 is handled as "did not fit": the method returns before
            // `TakeFullCup`, so the filled cup stays on the barrel for another try. The cup goes
            // into the inventory with the condition it had when it was placed.
            if (user->Inventory->AddItem(ItemType::CupFull, 1, barrel->cupCond, true) > 0) {
                if (TopMessagingInfoController* toasts = TopMessagingInfoController::Instance();
                    toasts && user->IsLocal())
                    toasts->ShowMessage_InventoryFull();
                return;
            }
            barrel->TakeFullCup();
            DeviceUse::RedrawHotbar(*user);
            AfterLocalChange(*user);
        },
        LocalSound(user, z_SoundConst::Event::Character_Items_env_pick_item));
}

void WaterBarrelInteractionObject::PourCup(Player& instigator) {
    DeviceUse::MarkActionFrame(instigator);
    engine::Ref<Player> user = instigator;
    engine::Ref<WaterBarrelBaseBuilding> barrel = WaterBarrel;
    DeviceUse::Gesture(
        instigator, false,
        [user, barrel] {
            if (!user || !barrel) return;
            // The water goes in whole even if the cup then breaks from wear.
            barrel->AddWater();
            // The full cup becomes one empty `Cup` with a stack limit of 1, or vanishes when its
            // condition has run out.
            DeviceUse::WearAndTurnHand(*user, ItemType::Cup, 1);
            DeviceUse::RedrawHand(*user);
            AfterLocalChange(*user);
        },
        LocalSound(user, z_SoundConst::Event::UI_ui_object_interact));
}
