#pragma once

#include <string>

#include "engine/core/SceneObject.hpp"

namespace content {

// A new object under parent at a local position, shown or hidden.
inline engine::SceneObject& Child(engine::Transform& parent, const std::string& name,
                                  const engine::Vector3& at = engine::Vector3{0.0f}, bool active = true) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    object.SetActive(active);
    return object;
}

}  // namespace content
