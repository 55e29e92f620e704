/*
 * Animator state behaviours that act on a scene object: one swaps a material once playback passes
 * a set time, the other switches the object on or off after a delay. Both resolve their object
 * through Resolve, which throws when it is missing.
 */
#include "game/utils/anim/z_StateBehaviours.hpp"

#include "engine/render/Renderer.hpp"
#include "game/utils/callbacks/z_ApplicationCallbacks.hpp"

namespace {

engine::SceneObject& Resolve(z_ObjectOnSceneReference<engine::SceneObject>& entity) {
    engine::SceneObject* object = entity.Value();
    if (!engine::IsAlive(object))
        throw engine::MissingReferenceError("The state behaviour's object is missing");
    return *object;
}

}  // namespace

void z_ChangeMaterialBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
    wasExecuted = false;
}

void z_ChangeMaterialBehaviour::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state,
                                              int32_t) {
    // Converts the normalized time to seconds: 0.5 of a 2-second state is 1 second. The comparison
    // is strict, so a `time` of 1 fires only on a later update.
    if (wasExecuted || state.normalizedTime * state.length <= time) return;
    // Set before the lookups that may throw, so a missing object or renderer raises one error per
    // state entry, not one per update.
    wasExecuted = true;
    auto* renderer = Resolve(entity).GetComponent<engine::Renderer>();
    if (!renderer) throw engine::MissingReferenceError("z_ChangeMaterialBehaviour's object has no renderer");
    renderer->SetSharedMaterial(material);
}

void z_SetActiveBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                        int32_t) {
    if (oneTime && wasExecuted) return;
    wasExecuted = true;
    engine::Ref<engine::SceneObject> target = &Resolve(entity);
    z_ApplicationCallbacks* callbacks = z_ApplicationCallbacks::Instance();
    if (!callbacks) return;  // quitting
    // This behaviour lives with its animator; once that is gone the flag read now stands.
    callbacks->ExecuteWithDelay(
        [this, owner = engine::Ref<engine::Animator>(animator), target, queued = activate] {
            // While the animator lives, `activate` is read now, so a change made during the delay
            // counts. Afterwards `this` must not be touched, and the queued copy is used.
            if (target) target->SetActive(owner ? activate : queued);
        },
        delay);
}
