#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsTypes.hpp"

// Answers whether a region at its object holds no collider of `layerMask`.
class z_BasePhysicsChecker : public engine::Behaviour {
public:
    engine::LayerMask layerMask;
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::Ignore;

    virtual bool IsFree() const = 0;
    // Logs "Collided True" when the region is occupied, "Collided False" when it is free.
    virtual void Test();
};

// A box at the object's pose, half as large as the object's world scale.
class z_BoxPhysicsChecker : public z_BasePhysicsChecker {
public:
    std::vector<engine::Collider*> testResult;

    bool IsFree() const override;
    // Also lists the overlapping colliders into `testResult` and the log.
    void Test() override;

private:
    engine::Vector3 HalfExtents() const;
};

// A sphere of `radius` around the object.
class z_SpherePhysicsChecker : public z_BasePhysicsChecker {
public:
    float radius = 1.0f;

    bool IsFree() const override;
    // The first overlapping collider, or none.
    bool CheckCollision(engine::Collider*& collider) const;
};

// The segment of `distance` along the object's forward direction.
class z_RaycastPhysicsChecker : public z_BasePhysicsChecker {
public:
    float distance = 1.0f;

    bool IsFree() const override;
};
