#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/effects/MinMaxValues.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Random.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Mesh = 6, Circle = 10 };

// One live particle, in world space.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float remainingLifetime = 0.0f;
    float size = 1.0f;
    Color color = color::white;
};

// An effect that emits particles while it plays. Particles start on the shape, move straight out
// of it at their start speed and die when their lifetime runs out: a system plays from Play until it is
// stopped, or, when it does not loop, until its duration has passed and its last particle has died. Systems
// advance once a frame after LateUpdate by the frame time times their simulation speed. Deactivating the
// object stops and clears a system; activating it plays it again when it plays on awake.
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle, at least 0.05
        bool loop = true;
        bool prewarm = false;  // a looping system starts as if one cycle had already run
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};  // units per second away from the shape
        MinMaxCurve startSize{1.0f};
        MinMaxGradient startColor{color::white};
        int32_t maxParticles = 1000;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};  // particles per second
        float rateOverTimeMultiplier = 1.0f;
    };
    // Where particles start: `position`, `rotation` (Euler degrees) and `scale` place the shape.
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        Vector3 position{0.0f};
        Vector3 rotation{0.0f};
        Vector3 scale{1.0f};
        std::shared_ptr<Mesh> mesh;
        float radius = 1.0f;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    ShapeModule& shape() { return shape_; }
    const ShapeModule& shape() const { return shape_; }

    // `withChildren`: also every system on the object's active descendants.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Playing, or with particles still alive.
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float time() const { return time_; }
    void SetTime(float seconds);

    // One step of `seconds` of effect time; the frame loop calls it.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Action>
    void ForSystems(bool withChildren, Action&& action);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void Emit(float seconds);
    float Duration() const;

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    // Where a new particle starts and where it heads, in world space.
    std::pair<Vector3, Vector3> StartPlacement();

    std::vector<Particle> particles_;
    Random random_;     // lifetimes and emission rates
    Random placement_;  // start points, directions, speeds, sizes and colours
    float time_ = 0.0f;
    float pendingEmission_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
