/*
 * Lowers the crate in a straight line to the landing point and shrinks the parachute as it nears.
 * MoveToTarget must come first: it picks the view and records the fall that Update then plays out.
 */
#include "game/world/transport/AirplaneDrop.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/VectorMath.hpp"
#include "game/player/stats/GenItemInfo.hpp"
#include "game/world/transport/TransportWorld.hpp"

void AirplaneDrop::MoveToTarget(const engine::Vector3& targetPos) {
    const bool christmas = transport_world::ChristmasEventActive();
    if (normalView) normalView->SetActive(!christmas);
    if (christmasView) christmasView->SetActive(christmas);
    shownParachute_ = christmas ? parachuteChristmas : parachute;
    if (shownParachute_) shownParachute_->SetLocalScale(engine::vec3::one);
    // The target's own height is ignored; the crate always lands at kWaterHeight.
    landing_ = {targetPos.x, kWaterHeight, targetPos.z};
    fallDistance_ = engine::Distance(transform().position(), landing_);
    falling_ = true;
}

void AirplaneDrop::Update() {
    if (!falling_) return;
    const engine::Vector3 next =
        engine::MoveTowards(transform().position(), landing_, kFallSpeed * engine::CurrentTime().deltaTime());
    transform().SetPosition(next);
    const float left = engine::Distance(next, landing_);
    // Scale equals the share of the fall still left: 30 of 60 units gives 0.5. The test avoids
    // dividing by zero when the crate starts at its landing point.
    if (shownParachute_)
        shownParachute_->SetLocalScale(engine::vec3::one *
                                       (fallDistance_ > 0.0f ? left / fallDistance_ : 0.0f));
    if (left > 0.0f) return;
    falling_ = false;
    StartFloating();
}
