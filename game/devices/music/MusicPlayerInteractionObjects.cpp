/*
 * Switches a music player on or off through the Music hook that the concrete use points supply,
 * unless the player is eating.
 */
#include "game/devices/music/MusicPlayerInteractionObjects.hpp"

#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

void MusicPlayerInteractionObject::Interact(Player& instigator, bool forceAction) {
    if (DeviceUse::Eating(instigator)) {
        DeviceUse::HideAll(instigator);
        return;
    }
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    DeviceUse::HideButton(instigator);
    DeviceUse::MarkActionFrame(instigator);
    // The callbacks take what they need by value: a Ref that is tested again before the switch,
    // and the local flag read now, so the second callback needs no player.
    const engine::Ref<MusicPlayerInteractionObject> self = *this;
    const bool local = instigator.IsLocal();
    DeviceUse::Gesture(
        instigator, false,
        [self] {
            if (!self) return;
            if (Torvane::Building::MusicPlayer* music = self->Music()) music->TogglePlaying();
        },
        [local] {
            if (local) DeviceUse::PlaySound(z_SoundConst::Event::UI_ui_object_interact);
        });
}
