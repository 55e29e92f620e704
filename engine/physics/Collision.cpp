/*
 * Looks up the objects behind a collision or a ray hit at the moment of the call, going through
 * the collider: a Collision always holds one, while a RaycastHit may have none and then answers
 * null.
 */
#include "engine/physics/Collision.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

Rigidbody* Collision::rigidbody() const {
    return collider_->attachedRigidbody();
}

SceneObject& Collision::gameObject() const {
    const Rigidbody* body = rigidbody();
    return body ? body->gameObject() : collider_->gameObject();
}

Transform& Collision::transform() const {
    return gameObject().transform();
}

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
