/*
 * Steps particle effects on the CPU: a per-app list holds the enabled systems, and the frame's
 * particle stage advances them by scaled frame time. Advance first ages and moves the living
 * particles, then Emit turns the elapsed time into a whole number of new ones placed by
 * StartPlacement. Emission can end before playing does, since a system that runs out keeps playing
 * until its last particle has died. Lifetimes and rates draw from one random stream and all else
 * from a second, so changing the shape does not alter how long particles live.
 */
#include "engine/effects/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/App.hpp"
#include "engine/core/EnabledList.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Quaternion.hpp"

namespace engine {
namespace {

constexpr float kMinimumDuration = 0.05f;
// A particle with less life left than this has died; absorbs the rounding of many small steps.
constexpr float kLifeEpsilon = 1e-5f;
// Keeps the placement stream apart from the lifetime stream of the same system.
constexpr uint32_t kPlacementSeed = 0x9E3779B9u;
// The cone's opening half-angle, in degrees.
constexpr float kConeAngle = 25.0f;

// A point uniformly inside the unit ball.
Vector3 InsideUnitSphere(Random& random) {
    // Points are drawn from the enclosing cube and redrawn when outside the ball, which keeps the
    // density even. About 52% are accepted, so the number of values taken from the stream varies.
    for (;;) {
        const Vector3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

// Normalising a vector of no length would divide by zero, so such a vector gives way to the
// fallback.
Vector3 NonZeroDirection(const Vector3& v, const Vector3& fallback) {
    return glm::length(v) > 1e-6f ? glm::normalize(v) : fallback;
}

// The app's systems on active objects; advances them after every LateUpdate.
struct ParticleSystems {
    ParticleSystems() {
        App::Current().renderStage(RenderStage::Particles).Subscribe([this] { AdvanceAll(); });
    }

    void AdvanceAll() {
        const float frameTime = App::Current().time().deltaTime();
        // Each entry is checked again just before its step, so a system disabled earlier in the
        // same pass is passed over. A negative simulation speed counts as zero, which Advance
        // ignores.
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

// Seeding from the instance ID gives systems with different IDs different sequences.
void ParticleSystem::Awake() {
    random_ = Random(static_cast<uint32_t>(GetInstanceID()));
    placement_ = Random(static_cast<uint32_t>(GetInstanceID()) ^ kPlacementSeed);
}

void ParticleSystem::OnEnable() {
    Systems().Add(*this);
    if (main_.playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable() {
    Systems().Remove(*this);
    // A disabled system is no longer advanced, so particles left in it would hang frozen and
    // reappear on the next enable.
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
}

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    // If the search does not return this system itself, it is put first, so the action reaches it
    // exactly once either way.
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
    // The list already spans the descendants, so each is asked about itself alone.
    const std::vector<ParticleSystem*> systems = GetComponentsInChildren<ParticleSystem>();
    return std::any_of(systems.begin(), systems.end(),
                       [this](const ParticleSystem* s) { return s != this && s->IsAlive(false); });
}

void ParticleSystem::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, Duration());
}

float ParticleSystem::Duration() const {
    // The floor also keeps the divisor of the fmod in Advance above zero.
    return std::max(main_.duration, kMinimumDuration);
}

void ParticleSystem::PlayOne() {
    // Play does not restart a system that is already playing. After a Stop that only ended
    // emission it does start a new cycle, and the particles still alive stay.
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
    // Particles that are kept go on moving and dying, because Advance ages them whatever the flags
    // say.
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    // Living particles move before new ones are emitted, so a new particle ends its first step on
    // the shape with its full lifetime.
    for (Particle& p : particles_) {
        p.remainingLifetime -= seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= kLifeEpsilon; });
    if (emitting_) {
        const float duration = Duration();
        // Without looping, only the rest of the cycle emits: with duration 5, time 4.9 and a step
        // of 0.25, about 0.1 seconds count. If the duration was shortened below the current time,
        // the result is negative and Emit does nothing.
        const float emitted = main_.loop ? seconds : std::min(seconds, duration - time_);
        Emit(emitted);
        time_ += seconds;
        if (main_.loop) {
            // Wrapping keeps the overshoot: 4.9 plus 0.25 in a cycle of 5 goes on at 0.15.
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
    // The fraction carries over between steps. A rate of 10 at 60 frames per second adds about
    // 0.17 a step, so a particle appears roughly every sixth step.
    pendingEmission_ += std::max(rate, 0.0f) * seconds;
    const float whole = std::floor(pendingEmission_);
    pendingEmission_ -= whole;
    const auto room =
        static_cast<float>(std::max(main_.maxParticles, 0)) - static_cast<float>(particles_.size());
    // With a cap of 1000, 995 alive and 8 due, 5 are made; the other 3 are dropped, as the whole
    // part has already left pendingEmission_. Room is negative when the cap was lowered below the
    // living count, and the inner max keeps the clamp's bounds in order.
    const auto count = static_cast<int64_t>(std::clamp(whole, 0.0f, std::max(room, 0.0f)));
    for (int64_t i = 0; i < count; ++i) {
        const float life = main_.startLifetime.Evaluate(random_.Value());
        if (life <= 0.0f) continue;
        const auto [position, direction] = StartPlacement();
        const float speed = main_.startSpeed.Evaluate(placement_.Value());
        particles_.push_back(Particle{position, direction * speed, life,
                                      main_.startSize.Evaluate(placement_.Value()),
                                      main_.startColor.Evaluate(placement_.Value())});
    }
}

// Builds the start in the shape's own space, then applies the shape's placement and last the
// object's transform. With the shape disabled, particles start at the object's origin and head
// forward.
std::pair<Vector3, Vector3> ParticleSystem::StartPlacement() {
    Vector3 local{0.0f};
    Vector3 direction = vec3::forward;
    if (shape_.enabled) {
        const float radius = shape_.radius;
        switch (shape_.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                local = InsideUnitSphere(placement_) * radius;
                // Folding the lower half over the upper keeps the points evenly spread.
                if (shape_.shapeType == ParticleSystemShapeType::Hemisphere) local.z = std::abs(local.z);
                direction = NonZeroDirection(local, vec3::forward);
                break;
            }
            case ParticleSystemShapeType::Box:
                // A unit cube around the centre, sized by the shape's scale; the radius plays no
                // part and the heading stays forward.
                local = Vector3{placement_.Range(-0.5f, 0.5f), placement_.Range(-0.5f, 0.5f),
                                placement_.Range(-0.5f, 0.5f)};
                break;
            case ParticleSystemShapeType::Circle: {
                const float angle = placement_.Range(0.0f, 2.0f * kPi);
                // The square root spreads points evenly by area: a draw of 0.25 gives half the
                // radius, which encloses a quarter of the disc.
                const float r = radius * std::sqrt(placement_.Value());
                local = Vector3{std::cos(angle) * r, std::sin(angle) * r, 0.0f};
                direction = NonZeroDirection(local, vec3::right);
                break;
            }
            case ParticleSystemShapeType::Mesh: {
                const std::vector<Vector3>* vertices = shape_.mesh ? &shape_.mesh->vertices() : nullptr;
                // Without a mesh or vertices, particles start at the shape's centre. The heading
                // runs from the mesh's origin through the vertex, not along a normal.
                if (vertices && !vertices->empty())
                    local = (*vertices)[static_cast<size_t>(
                        placement_.Range(0, static_cast<int>(vertices->size())))];
                direction = NonZeroDirection(local, vec3::forward);
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // From a disc of the radius, leaning outwards up to the cone's angle.
                const float angle = placement_.Range(0.0f, 2.0f * kPi);
                // The same value sets distance and lean: 0 is the centre heading straight forward,
                // 1 the rim at 25 degrees, and 0.5 leans about 13 degrees.
                const float spread = std::sqrt(placement_.Value());
                const Vector3 out{std::cos(angle) * spread, std::sin(angle) * spread, 0.0f};
                local = out * radius;
                direction = glm::normalize(vec3::forward + out * std::tan(kConeAngle * kDeg2Rad));
                break;
            }
        }
        // Scale acts along the shape's own axes before rotation, and it moves the start point
        // without bending the direction.
        const Quaternion placed = Euler(shape_.rotation);
        local = placed * (local * shape_.scale) + shape_.position;
        direction = placed * direction;
    }
    // The direction is normalised again after the transform, so the start speed alone sets how
    // fast a particle moves.
    return {transform().TransformPoint(local),
            NonZeroDirection(transform().TransformDirection(direction), direction)};
}

}  // namespace engine
