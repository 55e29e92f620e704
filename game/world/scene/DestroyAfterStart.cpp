/*
 * Counts `timeLive` down by frame time and destroys the whole object at zero; a starting value of
 * zero or less ends it on the first update.
 */
#include "game/world/scene/DestroyAfterStart.hpp"

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"

void DestroyAfterStart::Update() {
    timeLive -= engine::App::Current().time().deltaTime();
    if (timeLive <= 0.0f) engine::Destroy(gameObject());
}
