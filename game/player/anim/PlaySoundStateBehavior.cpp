/*
 * Plays one positioned sound when a state's loop position passes a set time. Entry turns the sound
 * type into an event id, and updates compare the position with PlaySoundTime, using alreadyPlayed
 * as the latch between them.
 */
#include "game/player/anim/PlaySoundStateBehavior.hpp"

#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/player/Player.hpp"
#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::Animations {
namespace {

engine::Guid SoundEvent(SoundType type) {
    using E = z_SoundConst::Event;
    switch (type) {
        case SoundType::swing_heavy:
            return E::PVP_Weapons_Common_wp_swing_heavy;
        case SoundType::swing_light:
            return E::PVP_Weapons_Common_wp_swing_light;
        case SoundType::whip_swing:
            return E::PVP_Weapons_Whip_wp_whip_swing;
        case SoundType::crossbow_arrow_place:
            return E::PVP_Weapons_Crossbow_wp_crossbow_arrow_place;
        case SoundType::crossbow_arrow_draw:
            return E::PVP_Weapons_Crossbow_wp_crossbow_arrow_draw;
        default:
            return engine::Guid{};
    }
}

}  // namespace

void PlaySoundStateBehavior::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
    // The id is resolved on each entry, so a changed sound type takes effect the next time the
    // state begins.
    eventPath = SoundEvent(SoundType);
}

void PlaySoundStateBehavior::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                           int32_t) {
    Player* owner = GetPlayerOwner(animator);
    if (!owner || owner->IsLocal() != IsLocalSound) return;
    // Keeps only the fraction of the current loop: 3.25 becomes 0.25.
    const float position = state.normalizedTime - std::floor(state.normalizedTime);
    if (alreadyPlayed) {
        // With a time of 0.3, the sound plays at 0.35, stays latched through 0.9, and is rearmed
        // when the next loop is seen at 0.1.
        if (PlaySoundTime > position) alreadyPlayed = false;
        return;
    }
    if (PlaySoundTime < position) {
        // Latched even if there is no audio manager or event id, so the attempt is not repeated
        // every update of the loop.
        alreadyPlayed = true;
        AudioManager* audio = AudioManager::Instance();
        if (audio && !eventPath.IsNull()) audio->PlayAtPosition(eventPath, animator.gameObject());
    }
}

}  // namespace Torvane::Animations
