#pragma once

#include "engine/core/Object.hpp"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine
class HookableTrigger;

// The body of an item that falls into the sea and floats there (dropped items, PvP weapons).
namespace FallingBody {

// Falling: layer "Interactions", free physics with gravity, at rest, nothing to hook.
void Fall(engine::SceneObject& object, const engine::Ref<engine::Rigidbody>& rig,
          const engine::Ref<HookableTrigger>& hookable);
// In the water: a splash, layer "Props", upright and slowed, at height 1, hookable.
void Float(engine::SceneObject& object, const engine::Ref<engine::Rigidbody>& rig,
           const engine::Ref<HookableTrigger>& hookable);

}  // namespace FallingBody
