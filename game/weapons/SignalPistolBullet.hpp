#pragma once

#include "engine/anim/AnimationCurve.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/effects/ParticleSystem.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/Rigidbody.hpp"

// One glow of a flare: its size and colour between a start and a top look.
struct GlowParameters {
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::ParticleSystem> ps;
    float startScale = 0.2f;
    float topScale = 1.0f;
    engine::Color startColor{1.0f, 0.4f, 0.3f, 0.5f};
    engine::Color topColor{1.0f, 0.2f, 0.1f, 1.0f};

    void SetValues(float t, const engine::AnimationCurve& curve);
    // The top look becomes the start and a transparent top follows, for a fade.
    void SetValuesToDisapear();
};

// A fired flare: rises, starts glowing, brakes to hang in the air, fades and is gone.
class SignalPistolBullet : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 customGravity{0.0f, -4.0f, 0.0f};
    engine::Ref<engine::ParticleSystem> TrailParticleSystem;
    float psEmmission = 1.0f;
    float timeTrail = 0.0f;
    bool isActive = false;
    float delayToShine = 0.3f;
    float topShineAppearDuration = 0.5f;
    engine::AnimationCurve topShineCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float delayToDrag = 0.8f;
    float dragAnimDuration = 1.0f;
    float dragOnTop = 3.0f;
    float disapearDelay = 6.0f;
    float disapearDuration = 1.5f;
    engine::AnimationCurve disapearCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    GlowParameters glowParam;
    GlowParameters coreParam;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    // One timed step of the flare: waits `delay`, then runs from 0 to 1 over `duration`.
    struct Phase {
        float delay = 0.0f;
        float duration = 1.0f;
        float waited = 0.0f;
        float t = 0.0f;
        bool started = false;
        bool done = false;
    };
    void StepShine(float dt);
    void StepDrag(float dt);
    void StepFade(float dt);
    static bool Advance(Phase& phase, float dt, float& t);

    Phase shine_;
    Phase drag_;
    Phase fade_;
    bool running_ = false;
};
