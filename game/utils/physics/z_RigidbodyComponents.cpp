/*
 * Adjusts rigid bodies from engine callbacks: setup values go in on Awake or OnEnable, while
 * forces and the speed clamp are applied again on each physics step.
 */
#include "game/utils/physics/z_RigidbodyComponents.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "game/utils/extensions/z_CommonExtension.hpp"
#include "game/utils/extensions/z_Utils.hpp"

namespace {

// Stops a misplaced component with an error naming its object, so callers may use the reference
// unchecked.
engine::Rigidbody& BodyOn(const engine::Component& component) {
    auto* body = component.GetComponent<engine::Rigidbody>();
    if (!body)
        throw engine::MissingReferenceError("There is no rigid body on " + component.gameObject().name());
    return *body;
}

}  // namespace

void z_RigidbodyCenterOfMass::OnEnable() {
    auto* body = z_CommonExtension::GetComponentInParents<engine::Rigidbody>(&gameObject());
    if (!body)
        throw engine::MissingReferenceError("There is no rigid body on or above " + gameObject().name());
    body->SetCenterOfMass(transform().localPosition());
}

void z_RigidbodyCustomGravity::FixedUpdate() {
    rigidbody->AddForce(gravity * engine::App::Current().time().fixedDeltaTime(),
                        engine::ForceMode::Acceleration);
}

void z_RigidbodyForceZone::OnTriggerStay(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    // The tag is read from the body's object, not the touching collider's, so a collider on a
    // child object counts under its body's tag.
    if (!tags.empty() && std::find(tags.begin(), tags.end(), body->gameObject().tag()) == tags.end()) return;
    body->AddForce(isLocal ? transform().TransformDirection(force) : force, forceMode);
}

void z_RigidbodyNeverSleep::Awake() {
    BodyOn(*this).SetSleepThreshold(0.0f);
}

void z_RigidbodyVelocityLimit::FixedUpdate() {
    engine::Rigidbody& body = BodyOn(*this);
    // With the default limit of 0 to 100, a speed of 250 comes down to 100.
    body.SetVelocity(z_Utils::ClampMagnitude(body.velocity(), limit.x, limit.y));
}
