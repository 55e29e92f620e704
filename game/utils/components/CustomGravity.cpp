/*
 * Switches the body's own gravity off once, then accelerates it along y at each physics step. With
 * gravityScale 2 that is -19.62, whatever the body's mass.
 */
#include "game/utils/components/CustomGravity.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"

void CustomGravity::Awake() {
    rigidbody_ = GetComponent<engine::Rigidbody>();
    if (!rigidbody_) {
        engine::LogError("CustomGravity: " + gameObject().name() + " has no rigid body", this);
        return;
    }
    rigidbody_->SetUseGravity(false);
}

void CustomGravity::FixedUpdate() {
    if (rigidbody_)
        rigidbody_->AddForce(engine::Vector3(0.0f, globalGravity * gravityScale, 0.0f),
                             engine::ForceMode::Acceleration);
}
