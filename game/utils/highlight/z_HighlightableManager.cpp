/*
 * Follows the object under the ray and turns changes into enter, stay and exit calls. Each step
 * builds the ray, compares the target it hits with the stored one and, on a change, calls exit on
 * the old target, stores the new one and then calls enter.
 */
#include "game/utils/highlight/z_HighlightableManager.hpp"

#include "engine/input/Input.hpp"
#include "engine/math/VectorMath.hpp"
#include "engine/physics/Physics.hpp"
#include "game/utils/highlight/PointerTarget.hpp"

void z_HighlightableManager::Start() {
    if (useMousePosition && !camera) camera = engine::Camera::main();
}

void z_HighlightableManager::HighlightStep() {
    engine::Ray ray;
    if (useMousePosition) {
        const engine::Vector2 pointer = engine::Input::mousePosition();
        ray = camera->ScreenPointToRay(engine::Vector3(pointer.x, pointer.y, 0.0f));
    } else {
        ray = engine::Ray{transform().position(), engine::Normalized(transform().forward())};
    }
    i_Highlightable* current = currentHighlightable.Value();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, hit, maxDistance, layerMask, triggerInteraction)) {
        i_Highlightable* target = pointer_target::Of<i_Highlightable>(*hit.collider);
        if (target != current) {
            if (current) current->OnHighlightExit();
            currentHighlightable.SetValue(target);
            currentCollider = hit.collider;
            if (target) target->OnHighlightEnter();
        }
    } else {
        if (current) current->OnHighlightExit();
        currentHighlightable.SetValue(nullptr);
        currentCollider.Reset();
    }
    // The property is read again because the target may have just changed, so a newly entered
    // target gets its first stay call in the same step.
    if (i_Highlightable* highlighted = currentHighlightable.Value()) highlighted->OnHighlightStay();
}
