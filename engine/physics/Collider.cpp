/*
 * Ties a collider to the physics world that was current when it was constructed. Enabling it
 * starts listening to the transform and adds it to the world, shape and pose changes are then
 * passed on through Moved, and disabling it undoes both and tells the contacts.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/PhysicsContacts.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

Collider::Collider() : world_(&PhysicsWorld::Current()) {}

Collider::~Collider() {
    // The transform may already be gone: leave it alone.
    if (proxy_ >= 0) world_->Remove(*this, false);
    world_->Forget(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();  // triggers are no obstacles to navigation
}

Rigidbody* Collider::attachedRigidbody() const {
    // The cached body, null included, holds while the epochs match. Otherwise the search climbs
    // from this object to the first ancestor with a body.
    if (bodyEpoch_ != world_->bodyEpoch()) {
        body_ = nullptr;
        for (const Transform* t = &transform(); t && !body_; t = t->parent())
            body_ = t->gameObject().GetComponent<Rigidbody>();
        bodyEpoch_ = world_->bodyEpoch();
    }
    return body_;
}

Bounds Collider::bounds() const {
    return proxy_ >= 0 ? geometry::ShapeBounds(world_->ShapeOf(*this)) : Bounds{};
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return geometry::ClosestPoint(proxy_ >= 0 ? world_->ShapeOf(*this) : ComputeWorldShape(), position);
}

void Collider::OnEnable() {
    transform().AddPoseListener(*this);
    world_->Add(*this);
}

void Collider::OnDisable() {
    transform().RemovePoseListener(*this);
    world_->Remove(*this);
    world_->contacts().ColliderLeft(*this);
}

void Collider::ShapeChanged() {
    // Setters may run while the collider is out of the world, when there is nothing to update.
    if (proxy_ >= 0) world_->Moved(*this);
}

void Collider::PoseChanged(Transform&) {
    bodyEpoch_ = 0;  // a new parent may bring another body
    world_->Moved(*this);
}

}  // namespace engine
