/*
 * Holds the state of a rigid body for the physics step: setters filter and store values, and force
 * calls add up in two pending records, one linear and one angular. Pose is not stored here;
 * position and rotation are read from and written to the transform. Enabling adds the body to the
 * world's simulation and disabling removes it.
 */
#include "engine/physics/Rigidbody.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Simulation.hpp"

namespace engine {
namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The world is picked once, here, and must outlive the body because the destructor still uses it.
Rigidbody::Rigidbody() : world_(&PhysicsWorld::Current()) {}

// Also runs for bodies that were disabled or never enabled, so Remove can be called for one that
// is not registered.
Rigidbody::~Rigidbody() {
    world_->simulation().Remove(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as !(mass > 0) so that NaN is refused too; the old mass then stays.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        LogError("A rigid body's mass must be a finite number above 0", this);
        return;
    }
    mass_ = mass;
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::isfinite(drag) && drag > 0.0f ? drag : 0.0f;
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::isfinite(drag) && drag > 0.0f ? drag : 0.0f;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (Finite(velocity)) velocity_ = velocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (Finite(velocity)) angularVelocity_ = velocity;
}

Vector3 Rigidbody::centerOfMass() const {
    return centerOfMass_.value_or(automaticCenterOfMass_);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    return position() + rotation() * centerOfMass();
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    transform().SetPosition(position);
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform().SetRotation(rotation);
}

void Rigidbody::Accumulate(Pending& pending, const Vector3& value, ForceMode mode) {
    // One NaN or infinite component drops the whole vector, since it would spoil the sum for good.
    if (!Finite(value)) return;
    switch (mode) {
        case ForceMode::Force:
            pending.force += value;
            break;
        case ForceMode::Acceleration:
            pending.acceleration += value;
            break;
        case ForceMode::Impulse:
            pending.impulse += value;
            break;
        case ForceMode::VelocityChange:
            pending.velocityChange += value;
            break;
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!isKinematic_) Accumulate(linear_, force, mode);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!isKinematic_) Accumulate(angular_, torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

// The lever arm runs from the centre of mass: a force (0, 10, 0) applied 2 units along +x adds the
// torque (0, 0, 20).
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    AddTorque(glm::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::OnEnable() {
    world_->simulation().Add(*this);
    world_->BodiesChanged();
}

void Rigidbody::OnDisable() {
    world_->simulation().Remove(*this);
    world_->BodiesChanged();
}

}  // namespace engine
