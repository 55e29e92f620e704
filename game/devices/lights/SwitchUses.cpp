/*
 * Connects a player's press to the hand-switched lights and the fan. Each Interact returns early
 * without its piece, shows the prompt, and goes on only when DeviceUse::Act accepts the press. The
 * change itself happens in the first callback given to DeviceUse::Gesture, which tests its refs
 * again because the objects may be gone. What the second callback does depends on whether the
 * piece has already seen to its own saving.
 */
#include "game/devices/lights/SwitchUses.hpp"

#include "game/devices/furnace/FireUse.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

template <class Piece>
void SwitchLightTrigger<Piece>::Interact(Player& instigator, bool forceAction) {
    if (!piece) return;
    // Tested before Show, so an eating player has the prompts hidden and cannot switch the light
    // even with forceAction.
    if (DeviceUse::Eating(instigator)) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    // The button and the action frame are dealt with before the gesture here, so neither waits for
    // its callbacks.
    DeviceUse::HideButton(instigator);
    DeviceUse::MarkActionFrame(instigator);
    engine::Ref<Player> user = instigator;
    engine::Ref<Piece> light = piece;
    DeviceUse::Gesture(
        instigator, false,
        [light] {
            // Needs only the light: it still switches if the player is gone, and ToggleLight
            // writes the piece's record itself.
            if (light) light->ToggleLight();
        },
        [user] {
            if (user) FireUse::InteractSound(*user);
        });
}

// The template's body is in this source file, so other files can link only to the versions
// instantiated here. A new piece type needs its own line.
template class SwitchLightTrigger<Torvane::Building::KeroseneLampBaseBuilding>;
template class SwitchLightTrigger<Torvane::Building::CandleBaseBuilding>;

void PumpkinTorchFloorInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!torch) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    engine::Ref<Player> user = instigator;
    engine::Ref<Torvane::Building::PumpkinTorchFloorBaseBuilding> lit = torch;
    DeviceUse::Gesture(
        instigator, false,
        [user, lit] {
            // Here a missing player also stops the switch, as the sound and button calls need one.
            if (!user || !lit) return;
            FireUse::InteractSound(*user);
            DeviceUse::HideButton(*user);
            lit->UseTorch();
        },
        [user] {
            if (!user) return;
            DeviceUse::ClearCanTake(*user);
            // UseTorch only changes the piece, so storing and the save manager's update are done
            // here.
            DeviceUse::StoreLocalRecord();
            if (SaveLoadManager* save = SaveLoadManager::Instance()) save->PumpkinFloorTorchUpdate();
        });
}

void ChristmasGarlandInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (!garland) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    engine::Ref<Player> user = instigator;
    engine::Ref<Torvane::Building::ChristmasGarlandBaseBuilding> lights = garland;
    DeviceUse::Gesture(
        instigator, false,
        [user, lights] {
            if (!user || !lights) return;
            FireUse::InteractSound(*user);
            DeviceUse::MarkActionFrame(*user);
            lights->ToggleLight();
        },
        [] {});
}

void CeilingFanInteraction::Interact(Player& instigator, bool forceAction) {
    if (!fan) return;
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    engine::Ref<Player> user = instigator;
    engine::Ref<Torvane::Building::CeilingFanBaseBuilding> rotor = fan;
    DeviceUse::Gesture(
        instigator, false,
        [user, rotor] {
            if (!user || !rotor) return;
            // Only the local player hears the switch; the fan turns whoever uses it.
            if (user->IsLocal()) DeviceUse::PlaySound(z_SoundConst::Event::Character_Items_env_open_storage);
            DeviceUse::MarkActionFrame(*user);
            // Use writes the fan's own record, so the second callback stays empty.
            rotor->Use();
        },
        [] {});
}
