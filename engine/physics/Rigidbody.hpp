#pragma once

#include <optional>

#include "engine/core/Component.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace engine {

class PhysicsWorld;

// A body moved by the physics step: its own colliders and those of its descendants (down to the
// next body) are its shape. Bodies never sleep; the sleep threshold is kept as data.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    float sleepThreshold() const { return sleepThreshold_; }
    void SetSleepThreshold(float threshold) { sleepThreshold_ = threshold; }
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { detection_ = mode; }

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& velocity);

    // In the body's local frame; set by hand it stays until reset.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local) { centerOfMass_ = local; }
    void ResetCenterOfMass() { centerOfMass_.reset(); }
    Vector3 worldCenterOfMass() const;

    // Position and rotation of the body's object; setting them moves it at once.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body there in the next physics step; a kinematic body carries what it meets along.
    void MovePosition(const Vector3& position) { targetPosition_ = position; }
    void MoveRotation(const Quaternion& rotation) { targetRotation_ = rotation; }

    // Taken into account in the next physics step; kinematic bodies ignore them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation;

    // Forces in the units of their mode, before mass is applied; velocity changes per step.
    struct Pending {
        Vector3 force{0.0f}, acceleration{0.0f}, impulse{0.0f}, velocityChange{0.0f};
    };
    static void Accumulate(Pending& pending, const Vector3& value, ForceMode mode);

    PhysicsWorld* world_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float sleepThreshold_ = 0.005f;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    std::optional<Vector3> centerOfMass_;
    Vector3 automaticCenterOfMass_{0.0f};  // from its first collider, as of the last step
    std::optional<Vector3> targetPosition_;
    std::optional<Quaternion> targetRotation_;
    Pending linear_, angular_;
    int stepIndex_ = -1;  // its place among the bodies of the running step
};

}  // namespace engine
