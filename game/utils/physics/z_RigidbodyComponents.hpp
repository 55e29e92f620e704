#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/physics/Rigidbody.hpp"

// Puts the centre of mass of the nearest body on this object or above at this object's local
// position, each time it is enabled.
class z_RigidbodyCenterOfMass : public engine::Behaviour {
protected:
    void OnEnable() override;
};

// Replaces the engine's gravity on `rigidbody` by its own, mass ignored.
class z_RigidbodyCustomGravity : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Vector3 gravity{0.0f};

protected:
    void Awake() override { rigidbody->SetUseGravity(false); }
    void FixedUpdate() override;
};

// Pushes the bodies inside its trigger, only those whose object's tag is listed when `tags`
// is not empty.
class z_RigidbodyForceZone : public engine::Behaviour {
public:
    std::vector<std::string> tags;
    engine::Vector3 force{0.0f};
    engine::ForceMode forceMode = engine::ForceMode::Force;
    // The force is in this zone's own directions.
    bool isLocal = false;

protected:
    void OnTriggerStay(engine::Collider& other) override;
};

// Keeps the body on this object awake.
class z_RigidbodyNeverSleep : public engine::Behaviour {
protected:
    void Awake() override;
};

// Keeps the speed of the body on this object between limit.x and limit.y; a body at rest stays so.
class z_RigidbodyVelocityLimit : public engine::Behaviour {
public:
    engine::Vector2 limit{0.0f, 100.0f};

protected:
    void FixedUpdate() override;
};
