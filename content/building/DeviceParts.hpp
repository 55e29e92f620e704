#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"

namespace Torvane::Building {
class BasePoolingBuilding;
}

namespace content {

// A child of the part at its local place.
engine::SceneObject& Part(engine::SceneObject& parent, const std::string& name, const engine::Vector3& at);
// An object the aim ray finds, with a use box around the piece's body.
engine::SceneObject& UsePoint(engine::SceneObject& root, const std::string& name, const engine::Vector3& at);
// A hidden child: a device's view part that its state shows.
engine::Ref<engine::SceneObject> Shown(engine::SceneObject& parent, const std::string& name,
                                       const engine::Vector3& at);

// The use points and device parts of a piece template: the water maker's model, its shown parts
// and use point; the sleeping place of beds and hammocks; the seat of chairs, sofas and tables.
void AddDeviceParts(engine::SceneObject& root, Torvane::Building::BasePoolingBuilding& piece);

}  // namespace content
