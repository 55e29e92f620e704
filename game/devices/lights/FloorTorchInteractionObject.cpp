/*
 * Decides what a press on the floor torch does from two facts: whether the torch has fat and
 * whether the player holds a cup of it. Interact handles the prompt and the press, then passes the
 * work to Toggle or FillFat. Both give DeviceUse::Gesture two callbacks that hold engine::Ref
 * copies and test them before use, so a player or torch that is gone by then is skipped.
 */
#include "game/devices/lights/FloorTorchInteractionObject.hpp"

#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/lights/LightsUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"

using Torvane::ItemType;
using Torvane::Building::FloorTourchBaseBuilding;

namespace {

// Without a save manager only the local record is stored.
void UpdateFloorTorches() {
    DeviceUse::StoreLocalRecord();
    if (SaveLoadManager* save = SaveLoadManager::Instance()) save->FloorTorchUpdate();
}

}  // namespace

void FloorTorchInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!FloorTorch) return;
    const bool cupOfFat = DeviceUse::Held(instigator) == ItemType::CupFat;
    // With no fat in the torch or the hand, a remote player gets nothing, not even the prompt.
    if (!FloorTorch->gotFat && !cupOfFat) {
        if (!instigator.IsLocal()) return;
        DeviceUse::Show(instigator);
        if (DeviceUse::Act(forceAction)) LightsUse::OpenTorchTutorial(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // Fat in the torch wins over fat in the hand, so a cup held at a filled torch is not spent.
    if (FloorTorch->gotFat)
        Toggle(instigator);
    else
        FillFat(instigator);
}

void FloorTorchInteractionObject::Toggle(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<FloorTourchBaseBuilding> torch = FloorTorch;
    DeviceUse::Gesture(
        instigator, false,
        [user, torch] {
            if (!user || !torch) return;
            FireUse::InteractSound(*user);
            DeviceUse::HideButton(*user);
            torch->UseTorch(FloorTourchBaseBuilding::Use::Toggle);
        },
        [user] {
            if (!user) return;
            DeviceUse::ClearCanTake(*user);
            UpdateFloorTorches();
        });
}

void FloorTorchInteractionObject::FillFat(Player& instigator) {
    engine::Ref<Player> user = instigator;
    engine::Ref<FloorTourchBaseBuilding> torch = FloorTorch;
    DeviceUse::Gesture(
        instigator, false,
        [user, torch] {
            if (!user || !torch) return;
            FireUse::InteractSound(*user);
            DeviceUse::MarkActionFrame(*user);
            DeviceUse::HideButton(*user);
            torch->UseTorch(FloorTourchBaseBuilding::Use::FillFat);
            LightsUse::EmptyCupOfFat(*user);
            // Called after UseTorch and EmptyCupOfFat, so both the new filling and the emptied cup
            // are in place by then.
            UpdateFloorTorches();
        },
        [user] {
            if (!user) return;
            DeviceUse::ClearCanTake(*user);
            LightsUse::PourSound(*user);
        });
}
