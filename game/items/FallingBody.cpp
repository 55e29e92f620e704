/*
 * Switches an object between two physical states: falling under gravity with its hook trigger off,
 * and floating still on the water with the trigger on. Each switch sets the layer, constraints,
 * gravity and drag together, so either can follow the other. Body and trigger are both optional.
 */
#include "game/items/FallingBody.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/world/effects/ParticleManager.hpp"

namespace FallingBody {

namespace {

void SetHookable(const engine::Ref<HookableTrigger>& trigger, bool shown) {
    if (trigger) trigger->gameObject().SetActive(shown);
}

// Zeroes both velocities so that no motion carries over from the previous state.
void Settle(engine::Rigidbody& rig, float angularDrag, float drag) {
    rig.SetAngularDrag(angularDrag);
    rig.SetDrag(drag);
    rig.SetVelocity(engine::Vector3{0.0f});
    rig.SetAngularVelocity(engine::Vector3{0.0f});
}

}  // namespace

void Fall(engine::SceneObject& object, const engine::Ref<engine::Rigidbody>& rig,
          const engine::Ref<HookableTrigger>& hookable) {
    object.SetLayer(engine::LayerMask::NameToLayer("Interactions"));
    if (rig) {
        // Lifts the rotation freeze that Float sets, so an object used again can tumble freely.
        rig->SetConstraints(engine::RigidbodyConstraints::None);
        rig->SetUseGravity(true);
        rig->SetIsKinematic(false);
        Settle(*rig, 0.05f, 0.0f);
    }
    SetHookable(hookable, false);
}

void Float(engine::SceneObject& object, const engine::Ref<engine::Rigidbody>& rig,
           const engine::Ref<HookableTrigger>& hookable) {
    // Read before the move, so the splash appears where the object met the water.
    const engine::Vector3 at = object.transform().position();
    if (ParticleManager* particles = ParticleManager::Instance()) particles->SpawnSplashWater(at);
    object.SetLayer(engine::LayerMask::NameToLayer("Props"));
    // Keeps x and z and fixes the height: contact at (12, 0.4, 7) floats at (12, 1, 7).
    const engine::Vector3 surface{at.x, 1.0f, at.z};
    if (rig) {
        // Keeps the object from tipping over while it can still turn about the vertical axis.
        rig->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                            engine::RigidbodyConstraints::FreezeRotationZ);
        rig->SetUseGravity(false);
        Settle(*rig, 0.5f, 0.5f);
        rig->SetPosition(surface);
    }
    SetHookable(hookable, true);
    // Also places an object that has no body.
    object.transform().SetPosition(surface);
}

}  // namespace FallingBody
