#pragma once

#include "engine/audio/Guid.hpp"
#include "game/player/anim/DovoStateBehaviour.hpp"

namespace Torvane::Animations {

enum class SoundType {
    none = 0,
    swing_heavy = 1,
    swing_light = 2,
    whip_swing = 3,
    crossbow_arrow_place = 4,
    crossbow_arrow_draw = 5,
};

// Plays a weapon sound once per loop of its state, at `PlaySoundTime`, on the local player's
// animators or on the replicas' ones.
class PlaySoundStateBehavior : public DovoStateBehaviour {
public:
    PlaySoundStateBehavior() = default;
    PlaySoundStateBehavior(float time, SoundType type, bool local)
        : PlaySoundTime(time), SoundType(type), IsLocalSound(local) {}

    float PlaySoundTime = 0.0f;
    Animations::SoundType SoundType = Animations::SoundType::none;
    bool IsLocalSound = false;
    bool alreadyPlayed = false;
    engine::Guid eventPath{};

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int32_t layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int32_t layer) override;
};

}  // namespace Torvane::Animations
