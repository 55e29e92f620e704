/*
 * Places the object at a new random offset on each frame of a shake. Shake only sets the timer and
 * the flag; Update does the moving.
 */
#include "game/utils/camera/z_SimpleCameraShake.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Transform.hpp"

namespace {

struct LatestShake {
    engine::Ref<z_SimpleCameraShake> instance;
};

}  // namespace

z_SimpleCameraShake* z_SimpleCameraShake::Instance() {
    return engine::AppStatic<LatestShake>::Get().instance.get();
}

void z_SimpleCameraShake::OnEnable() {
    engine::AppStatic<LatestShake>::Get().instance = this;
}

void z_SimpleCameraShake::StopShake() {
    isShaking = false;
    transform().SetLocalPosition(engine::vec3::zero);
}

void z_SimpleCameraShake::Update() {
    if (!isShaking) return;
    // elapsedNormalized runs from -1 at the restart to 0 at the deadline.
    const float fraction = duration.elapsedNormalized() + 1.0f;
    const float strength = magnitudeOverTime.Evaluate(fraction);
    transform().SetLocalPosition(engine::SharedRandom().InsideUnitSphere() * magnitude * strength);
    // Tested after the offset is written, so the final frame ends at the origin and not at a
    // leftover offset.
    if (duration.IsElapsed()) StopShake();
}
