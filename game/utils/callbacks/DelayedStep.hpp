#pragma once

#include "engine/core/Object.hpp"
#include "game/utils/callbacks/z_ApplicationCallbacks.hpp"

// Runs `step(component)` after `delay` seconds of game time through the callbacks hub. Nothing
// cancels it when the component is disabled, but it never runs once the component is gone.
template <class T, class Step>
void ExecuteWithDelayWhileAlive(T& component, float delay, Step step) {
    z_ApplicationCallbacks* callbacks = z_ApplicationCallbacks::Instance();
    if (!callbacks) return;
    callbacks->ExecuteWithDelay(
        [self = engine::Ref<T>(&component), step] {
            if (self) step(*self);
        },
        delay);
}
