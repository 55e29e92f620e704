#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

namespace shown_object {

// Shows or hides the object, when there is one.
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace shown_object
