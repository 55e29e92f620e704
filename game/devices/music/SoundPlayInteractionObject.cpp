/*
 * Plays the use point's sound event from the first callback of the user's gesture, once Act
 * accepts the use.
 */
#include "game/devices/music/SoundPlayInteractionObject.hpp"

#include "game/core/sound/AudioManager.hpp"
#include "game/devices/use/DeviceUse.hpp"
#include "game/player/Player.hpp"

void SoundPlayInteractionObject::Interact(Player& instigator, bool forceAction) {
    DeviceUse::Show(instigator);
    if (!DeviceUse::Act(forceAction)) return;
    const engine::Ref<SoundPlayInteractionObject> self = *this;
    const engine::Ref<Player> user = instigator;
    DeviceUse::Gesture(
        instigator, true,
        [self, user] {
            // Player and use point are checked apart, so the action frame is marked even when the
            // use point is gone.
            if (user) DeviceUse::MarkActionFrame(*user);
            if (!self) return;
            if (AudioManager* audio = AudioManager::Instance())
                audio->Play(self->gameObject(), self->eventRef);
        },
        [] {});
}
