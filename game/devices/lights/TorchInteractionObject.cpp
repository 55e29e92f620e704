/*
 * Turns a player's use of the wall torch into a pour of fat, a switch of the flame or a tutorial.
 * Interact looks at the held item first and at the torch's fuel second, so a cup of fat is poured
 * even into a burning torch. The two private methods place the change of the torch in a gesture's
 * first callback, not in the key press itself.
 */
#include "game/devices/lights/TorchInteractionObject.hpp"

#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/lights/LightsUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"

using Torvane::ItemType;
using Torvane::Building::TorchBaseBuilding;

void TorchInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!torch) return;
    if (DeviceUse::Held(instigator) == ItemType::CupFat) {
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) AddFat(instigator);
        return;
    }
    // Fuel means both the flag and time left: gotFat with a timer of 0 still leads to the
    // tutorial. Creative mode skips the test because Toggle fills the torch itself.
    if (!LightsUse::CreativeMode() && (!torch->gotFat || torch->timer <= 0.0f)) {
        if (!instigator.IsLocal()) return;
        DeviceUse::Show(instigator);
        if (!DeviceUse::Act(forceAction)) return;
        LightsUse::OpenTorchTutorial(instigator);
        DeviceUse::HideButton(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (DeviceUse::Act(forceAction)) Toggle(instigator);
}

void TorchInteractionObject::AddFat(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<TorchBaseBuilding> lit = torch;
    DeviceUse::Gesture(
        instigator, false,
        [user, lit] {
            // Both Refs are tested again when the callback runs; if either is empty, no fat is
            // added and no cup is emptied.
            if (!user || !lit) return;
            FireUse::InteractSound(*user);
            DeviceUse::HideButton(*user);
            lit->AddFat();
            LightsUse::EmptyCupOfFat(*user);
            DeviceUse::StoreLocalRecord();
            DeviceUse::MarkActionFrame(*user);
        },
        [user] {
            if (!user) return;
            DeviceUse::ClearCanTake(*user);
            LightsUse::PourSound(*user);
            DeviceUse::HideButton(*user);
        });
}

void TorchInteractionObject::Toggle(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<TorchBaseBuilding> lit = torch;
    DeviceUse::Gesture(
        instigator, false,
        [user, lit] {
            if (!user || !lit) return;
            FireUse::InteractSound(*user);
            DeviceUse::MarkActionFrame(*user);
            // The fuel is set before the switch, so ToggleTorch finds gotFat true and a timer of
            // 500, whatever was left before.
            if (LightsUse::CreativeMode()) {
                lit->gotFat = true;
                lit->timer = TorchBaseBuilding::BURN_TIME;
            }
            lit->ToggleTorch();
        },
        [] {});
}
