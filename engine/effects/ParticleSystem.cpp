#include "engine/effects/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {
namespace {

constexpr float kMinimumDuration = 0.05f;
// A particle with less life left than this has died; absorbs the rounding of many small steps.
constexpr float kLifeEpsilon = 1e-5f;

// The app's systems on active objects; advances them after every LateUpdate.
struct ParticleSystems {
    ParticleSystems() {
        App::Current().renderStage(RenderStage::Particles).Subscribe([this] { AdvanceAll(); });
    }

    void AdvanceAll() {
        const float frameTime = App::Current().time().deltaTime();
        for (ParticleSystem* system : systems.Snapshot()) {
            Ref<ParticleSystem> alive(system);
            if (alive && alive->isActiveAndEnabled())
                alive->Advance(frameTime * std::max(alive->main().simulationSpeed, 0.0f));
        }
    }

    EnabledList<ParticleSystem> systems;
};

EnabledList<ParticleSystem>& Systems() {
    return AppStatic<ParticleSystems>::Get().systems;
}

}  // namespace

void ParticleSystem::Awake() {
    random_ = Random(static_cast<uint32_t>(GetInstanceID()));
}

void ParticleSystem::OnEnable() {
    Systems().Add(*this);
    if (main_.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    Systems().Remove(*this);
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
}

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    std::vector<ParticleSystem*> systems = GetComponentsInChildren<ParticleSystem>();
    if (std::find(systems.begin(), systems.end(), this) == systems.end())
        systems.insert(systems.begin(), this);
    for (ParticleSystem* system : systems) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& s) { s.StopOne(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    const std::vector<ParticleSystem*> systems = GetComponentsInChildren<ParticleSystem>();
    return std::any_of(systems.begin(), systems.end(),
                       [this](const ParticleSystem* s) { return s != this && s->IsAlive(false); });
}

void ParticleSystem::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, Duration());
}

float ParticleSystem::Duration() const {
    return std::max(main_.duration, kMinimumDuration);
}

void ParticleSystem::PlayOne() {
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    pendingEmission_ = 0.0f;
    if (main_.prewarm && main_.loop) Advance(Duration());
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    for (float& life : particles_) life -= seconds;
    std::erase_if(particles_, [](float life) { return life <= kLifeEpsilon; });
    if (emitting_) {
        const float duration = Duration();
        const float emitted = main_.loop ? seconds : std::min(seconds, duration - time_);
        Emit(emitted);
        time_ += seconds;
        if (main_.loop) {
            time_ = std::fmod(time_, duration);
        } else if (time_ >= duration) {
            time_ = duration;
            emitting_ = false;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(float seconds) {
    if (!emission_.enabled || seconds <= 0.0f) return;
    const float rate = emission_.rateOverTime.Evaluate(random_.Value()) * emission_.rateOverTimeMultiplier;
    pendingEmission_ += std::max(rate, 0.0f) * seconds;
    const float whole = std::floor(pendingEmission_);
    pendingEmission_ -= whole;
    const auto room =
        static_cast<float>(std::max(main_.maxParticles, 0)) - static_cast<float>(particles_.size());
    const auto count = static_cast<int64_t>(std::clamp(whole, 0.0f, std::max(room, 0.0f)));
    for (int64_t i = 0; i < count; ++i) {
        const float life = main_.startLifetime.Evaluate(random_.Value());
        if (life > 0.0f) particles_.push_back(life);
    }
}

}  // namespace engine
