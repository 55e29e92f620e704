#pragma once

#include "engine/core/SceneObject.hpp"

namespace content {

// A new object under parent, at a local position.
inline engine::SceneObject& Child(engine::SceneObject& parent, const char* name,
                                  const engine::Vector3& at = {}) {
    engine::SceneObject& child = engine::SceneObject::Create(name);
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition(at);
    return child;
}

}  // namespace content
