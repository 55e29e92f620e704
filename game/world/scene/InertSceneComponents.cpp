/*
 * Makes the post-processing component destroy itself on waking, leaving its scene object in place.
 */
#include "game/world/scene/InertSceneComponents.hpp"

#include "engine/core/SceneObject.hpp"

void KestrixGFXPostProcessing::Awake() {
    engine::Destroy(*this);
}
