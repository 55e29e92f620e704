/*
 * Holds a spring's settings, works out where its two ends are in world space and keeps the joint
 * registered with the simulation while it is enabled. The connected anchor is found lazily:
 * configured_ says whether connectedAnchor_ can be used as it is, and clearing it makes
 * WorldConnectedAnchor derive the anchor afresh while automatic configuration is on.
 */
#include "engine/physics/SpringJoint.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/Simulation.hpp"

namespace engine {

SpringJoint::SpringJoint() : world_(&PhysicsWorld::Current()) {}

SpringJoint::~SpringJoint() {
    // The simulation keeps a plain pointer to the joint, which must not outlive it.
    world_->simulation().Remove(*this);
}

void SpringJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    configured_ = false;
}

void SpringJoint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    configured_ = true;
}

void SpringJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    configured_ = !automatic;
}

bool SpringJoint::CheckDistance(float value, const char* what) const {
    // Not-a-number fails the comparison and infinity fails isfinite; on false the setters keep
    // their previous value.
    if (value >= 0.0f && std::isfinite(value)) return true;
    LogError(std::string("A spring joint's ") + what + " must be a finite number of at least 0", this);
    return false;
}

void SpringJoint::SetSpring(float spring) {
    if (CheckDistance(spring, "spring")) spring_ = spring;
}
void SpringJoint::SetDamper(float damper) {
    if (CheckDistance(damper, "damper")) damper_ = damper;
}
void SpringJoint::SetMinDistance(float distance) {
    if (CheckDistance(distance, "minimum distance")) minDistance_ = distance;
}
void SpringJoint::SetMaxDistance(float distance) {
    if (CheckDistance(distance, "maximum distance")) maxDistance_ = distance;
}

Rigidbody* SpringJoint::body() const {
    return gameObject().GetComponent<Rigidbody>();
}

Vector3 SpringJoint::WorldAnchor() const {
    return transform().TransformPoint(anchor_);
}

Vector3 SpringJoint::WorldConnectedAnchor() {
    Rigidbody* other = connectedBody_.get();
    // Captured once, at the current pose, so the anchor then stays fixed on the connected body, or
    // in the world, while the joint's own body moves away from it.
    if (autoConfigure_ && !configured_) {
        connectedAnchor_ = other ? other->transform().InverseTransformPoint(WorldAnchor()) : WorldAnchor();
        configured_ = true;
    }
    return other ? other->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
}

void SpringJoint::OnEnable() {
    if (!body()) LogError("A spring joint needs a rigid body on its object", this);
    if (autoConfigure_) configured_ = false;
    world_->simulation().Add(*this);
}

void SpringJoint::OnDisable() {
    world_->simulation().Remove(*this);
}

}  // namespace engine
