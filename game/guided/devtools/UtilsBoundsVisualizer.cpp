/*
 * Reads the collider's bounds anew on each call, keeps a collider once found, and returns an empty
 * drawing when there is none.
 */
#include "game/guided/devtools/UtilsBoundsVisualizer.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/Collider.hpp"

EditorGizmos UtilsBoundsVisualizer::Gizmos() {
    if (!collider) collider = GetComponent<engine::Collider>();
    EditorGizmos gizmos;
    if (!collider) return gizmos;
    const engine::Bounds bounds = collider->bounds();
    gizmos.boxes.push_back({bounds.center, bounds.size(), engine::color::blue});
    return gizmos;
}
