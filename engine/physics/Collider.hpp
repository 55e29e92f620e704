#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Bounds.hpp"
#include "engine/physics/Shape.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A shape in the physics world. It is in the world exactly while it is enabled on an object
// active in the hierarchy; moves, resizes and flag changes count from the moment they happen.
class Collider : public Component, private PoseListener {
public:
    ~Collider() override;

    void SetEnabled(bool enabled) { SetEnabledFlag(enabled); }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The body on this object or the nearest ancestor, or null.
    Rigidbody* attachedRigidbody() const;
    // World bounds; empty while the collider is out of the world.
    Bounds bounds() const;
    // The point of the collider nearest to `position`; `position` itself when inside.
    Vector3 ClosestPoint(const Vector3& position) const;

    // The shape in world space as the transform places it now.
    virtual geometry::WorldShape ComputeWorldShape() const = 0;
    // Convex shapes never report a ray that starts inside them.
    virtual bool convexForQueries() const { return true; }
    // Character controllers move by themselves and take part in trigger contacts like bodies.
    virtual bool isController() const { return false; }
    // Unique and fixed from the collider's first entry into the world; orders results.
    uint64_t registrationOrder() const { return registrationOrder_; }
    bool inWorld() const { return proxy_ >= 0; }

protected:
    Collider();
    void OnEnable() final;
    void OnDisable() final;
    // Subclasses call this after changing their shape.
    void ShapeChanged();
    PhysicsWorld& world() const { return *world_; }

private:
    friend class PhysicsWorld;
    void PoseChanged(Transform& transform) override;

    PhysicsWorld* world_;
    int proxy_ = -1;
    uint64_t registrationOrder_ = 0;
    mutable Rigidbody* body_ = nullptr;
    mutable uint64_t bodyEpoch_ = 0;  // 0: look the body up again
    bool isTrigger_ = false;
};

}  // namespace engine
