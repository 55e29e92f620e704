/*
 * Declares a pickable crate whose falling phase is driven by falling_, landing_ and fallDistance_,
 * all set together when a target is given.
 */
#pragma once

#include "game/world/transport/TransportDropPickable.hpp"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The airplane's crate: it comes down on a parachute at a steady speed, then floats.
class AirplaneDrop : public TransportDropPickable {
public:
    // Units per second along the whole path, so a 60-unit fall takes 12 seconds.
    static constexpr float kFallSpeed = 5.0f;
    static constexpr float kWaterHeight = 1.0f;

    engine::Ref<engine::SceneObject> normalView;
    engine::Ref<engine::SceneObject> christmasView;
    engine::Ref<engine::Transform> parachute;
    engine::Ref<engine::Transform> parachuteChristmas;
    engine::Ref<GenItemInfo> airDropGenItemInfo;

    bool IsFalling() const { return falling_; }

protected:
    const GenItemInfo* CargoTable() const override { return airDropGenItemInfo.get(); }
    void MoveToTarget(const engine::Vector3& targetPos) override;
    void Update() override;

private:
    // Whichever of the two parachutes suits the current event; may be empty, and the crate then
    // falls without one.
    engine::Ref<engine::Transform> shownParachute_;
    engine::Vector3 landing_{0.0f};
    // Full length of the fall, kept as the divisor for the parachute's scale.
    float fallDistance_ = 0.0f;
    bool falling_ = false;
};
