#pragma once

#include "engine/core/Component.hpp"
#include "engine/physics/Collider.hpp"
#include "game/utils/extensions/z_CommonExtension.hpp"

namespace pointer_target {

// The T of the collider's object, else of its rigid body's object; none when it is a behaviour
// that is not enabled on an active object.
template <class T>
T* Of(const engine::Collider& collider) {
    T* found = z_CommonExtension::GetComponentFromColliderOrRigidbody<T>(collider);
    if (const auto* behaviour = dynamic_cast<const engine::Behaviour*>(found))
        if (!behaviour->isActiveAndEnabled()) return nullptr;
    return found;
}

}  // namespace pointer_target
