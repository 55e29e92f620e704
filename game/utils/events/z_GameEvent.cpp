#include "game/utils/events/z_GameEvent.hpp"

#include "engine/core/Log.hpp"

void z_GameEvent::Invoke() {
    engine::LogInfo("Invoke Game Event " + name());
    callback.Raise();
}
