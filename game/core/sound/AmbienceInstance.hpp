#pragma once

#include "engine/audio/EventInstance.hpp"
#include "engine/audio/Guid.hpp"

// An ambience a component creates through the sound layer and releases itself.
namespace ambience {

engine::EventInstance Create(const engine::Guid& eventId);
// A valid instance is detached, stopped with fade-out and released; the handle is cleared.
void Release(engine::EventInstance& instance);

}  // namespace ambience
