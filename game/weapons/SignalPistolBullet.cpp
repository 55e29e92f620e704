#include "game/weapons/SignalPistolBullet.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/VectorMath.hpp"

namespace {

constexpr float kTrailStart = 0.35f;
constexpr float kDestroyAfterFade = 1.0f;
constexpr float kMinDuration = 0.0001f;

engine::Color Mix(const engine::Color& from, const engine::Color& to, float a) {
    return {from.r + (to.r - from.r) * a, from.g + (to.g - from.g) * a, from.b + (to.b - from.b) * a,
            from.a + (to.a - from.a) * a};
}

}  // namespace

void GlowParameters::SetValues(float t, const engine::AnimationCurve& curve) {
    const float a = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
    if (tr) tr->SetLocalScale(engine::Vector3(startScale + (topScale - startScale) * a));
    if (ps) ps->main().startColor = engine::MinMaxGradient(Mix(startColor, topColor, a));
}

void GlowParameters::SetValuesToDisapear() {
    std::swap(startScale, topScale);
    std::swap(startColor, topColor);
    topColor.a = 0.0f;
}

bool SignalPistolBullet::Advance(Phase& phase, float dt, float& t) {
    if (phase.done) return false;
    if (!phase.started) {
        phase.waited += dt;
        if (phase.waited < phase.delay) return false;
        phase.started = true;
    } else {
        phase.t = std::min(1.0f, phase.t + dt / std::max(phase.duration, kMinDuration));
        phase.done = phase.t >= 1.0f;
    }
    t = phase.t;
    return true;
}

void SignalPistolBullet::Start() {
    if (!rb)
        if (auto* body = GetComponent<engine::Rigidbody>()) rb = *body;
    if (TrailParticleSystem) {
        psEmmission = TrailParticleSystem->emission().rateOverTimeMultiplier;
        TrailParticleSystem->emission().rateOverTimeMultiplier = 0.0f;
        TrailParticleSystem->Clear();
    }
    timeTrail = 0.0f;
    isActive = false;
    glowParam.SetValues(0.0f, topShineCurve);
    coreParam.SetValues(0.0f, topShineCurve);
    shine_ = {.delay = delayToShine, .duration = topShineAppearDuration};
    drag_ = {.delay = delayToDrag, .duration = dragAnimDuration};
    fade_ = {.delay = disapearDelay, .duration = disapearDuration};
    if (rb) rb->SetDrag(0.0f);
    running_ = true;
}

void SignalPistolBullet::Update() {
    const float dt = engine::App::Current().time().deltaTime();
    if (!isActive) {
        timeTrail += dt;
        if (timeTrail > kTrailStart) {
            if (TrailParticleSystem) TrailParticleSystem->emission().rateOverTimeMultiplier = psEmmission;
            isActive = true;
        }
    }
    if (rb && engine::SqrMagnitude(rb->velocity()) > 1.0f)
        transform().SetRotation(engine::LookRotation(rb->velocity()));
}

void SignalPistolBullet::LateUpdate() {
    if (!running_) return;
    const float dt = engine::App::Current().time().deltaTime();
    StepShine(dt);
    StepDrag(dt);
    StepFade(dt);
}

void SignalPistolBullet::StepShine(float dt) {
    float t = 0.0f;
    if (!Advance(shine_, dt, t)) return;
    glowParam.SetValues(t, topShineCurve);
    coreParam.SetValues(t, topShineCurve);
}

void SignalPistolBullet::StepDrag(float dt) {
    float t = 0.0f;
    if (!Advance(drag_, dt, t)) return;
    if (rb) rb->SetDrag(std::clamp(t, 0.0f, 1.0f) * dragOnTop);
    if (drag_.done && TrailParticleSystem) TrailParticleSystem->emission().rateOverTimeMultiplier = 0.0f;
}

void SignalPistolBullet::StepFade(float dt) {
    const bool wasStarted = fade_.started;
    float t = 0.0f;
    if (!Advance(fade_, dt, t)) return;
    if (!wasStarted) {
        glowParam.SetValuesToDisapear();
        coreParam.SetValuesToDisapear();
    }
    glowParam.SetValues(t, disapearCurve);
    coreParam.SetValues(t, disapearCurve);
    if (!fade_.done) return;
    running_ = false;
    engine::Destroy(gameObject(), kDestroyAfterFade);
}

void SignalPistolBullet::FixedUpdate() {
    if (rb)
        rb->AddForce(customGravity * engine::App::Current().time().fixedDeltaTime(),
                     engine::ForceMode::Impulse);
}
