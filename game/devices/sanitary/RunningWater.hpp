#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

// The running water of a sink or a bath: 15 s of water per use, counted in playing states only,
// with its effect, its "Flow" animation and its sound bound to the piece's object.
class RunningWater {
public:
    static constexpr float TIME_DELAY_INTERACT = 15.0f;

    float timeInteract = 0.0f;  // running time left; 0 when off
    engine::Ref<engine::SceneObject> waterParticle;
    engine::Ref<engine::Animator> waterAnimator;

    bool Running() const { return timeInteract > 0.0f; }
    // The water runs for the full time.
    void Start(engine::SceneObject& piece);
    // The frame's step: the time falls and the water stops at 0.
    void Tick(engine::SceneObject& piece, float deltaTime);
    // A loaded piece: water on when the time is above 0; `flowOffWhenOff` also stops the animation.
    void Load(engine::SceneObject& piece, float time, bool flowOffWhenOff);
    void WaterAnimation(bool value);
    void PauseSound(engine::SceneObject& piece, bool paused);
    // The sound stops at once; the time is kept.
    void DisableMusic(engine::SceneObject& piece);
};
