/*
 * Turns a use of the oven into feeding it or taking food from it, chosen by the held item. Each
 * path hides the prompts when its action is impossible, shows the button otherwise, and goes on
 * only when DeviceUse::Act agrees. The callback handed to the gesture or the take then refreshes
 * and stores the records.
 */
#include "game/devices/oven/BakerInteractionObject.hpp"

#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"

using Torvane::ItemType;
using Torvane::Building::Baker;
using Torvane::Building::BurnerFurnaceBig;

void BakerInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!_baker) return;
    const ItemType held = DeviceUse::Held(instigator);
    if (held == ItemType::Dough || held == ItemType::Planks)
        Feed(instigator, held, forceAction);
    else
        Take(instigator, forceAction);
}

void BakerInteractionObject::Feed(Player& instigator, ItemType held, bool forceAction) {
    // Set only for dough with a free burner. Past the check below, a null burner therefore means
    // planks with room for another log.
    BurnerFurnaceBig* burner = held == ItemType::Dough ? _baker->GetEmptyBurner() : nullptr;
    if (held == ItemType::Planks ? !_baker->CanAddWood() : !burner) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The oven changes before the gesture starts, not in its callback.
    if (burner)
        _baker->AddFood(held, *burner);
    else
        _baker->AddWood();
    DeviceUse::TakeOneFromHand(instigator);
    if (instigator.IsLocal()) DeviceUse::RedrawHand(instigator);
    FireUse::PutInGesture(instigator, DeviceUse::HideButton, [](Player&) {
        Baker::RefreshRecords();
        DeviceUse::StoreLocalRecord();
    });
}

void BakerInteractionObject::Take(Player& instigator, bool forceAction) {
    BurnerFurnaceBig* burner = _baker->GetCookedFood();
    // An empty hand skips the room test; with another item held, the food must fit or the prompts
    // are hidden.
    if (!burner || (DeviceUse::Held(instigator) != ItemType::None &&
                    !FireUse::HasRoomForOne(instigator, burner->GetFoodType()))) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    FireUse::TakeCookedFood(instigator, *burner, forceAction, [oven = _baker] {
        if (oven) oven->UpdateWoodsFire();
        Baker::RefreshRecords();
        DeviceUse::StoreLocalRecord();
    });
}
