#pragma once

#include <vector>

#include "engine/math/Vector.hpp"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};     // from the other collider towards this one
    float separation = 0.0f;  // negative while the two overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision moment receives: the other side of the contact. Valid during the call only.
class Collision {
public:
    Collision(Collider& other, const Vector3& impulse, std::vector<ContactPoint> contacts)
        : collider_(&other), impulse_(impulse), contacts_(std::move(contacts)) {}

    Collider& collider() const { return *collider_; }
    Rigidbody* rigidbody() const;
    // The other body's object when it has one, else the other collider's.
    SceneObject& gameObject() const;
    Transform& transform() const;
    // The total impulse that resolved the contact in this step.
    Vector3 impulse() const { return impulse_; }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    const ContactPoint& GetContact(int index) const { return contacts_.at(static_cast<size_t>(index)); }

private:
    Collider* collider_;
    Vector3 impulse_;
    std::vector<ContactPoint> contacts_;
};

}  // namespace engine
