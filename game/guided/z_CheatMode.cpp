#include "game/guided/z_CheatMode.hpp"

#include "engine/core/Log.hpp"

namespace Torvane::UI::Utils {

bool z_CheatMode::IsActive() {
    z_CheatMode* cheats = Instance();
    return cheats && cheats->active.Value();
}

void z_CheatMode::SetActive(bool value) {
    z_CheatMode* cheats = Instance();
    if (!cheats) {
        engine::LogWarning("No cheat mode to switch");
        return;
    }
    cheats->active.SetValue(value);
    cheats->active.Save();
}

}  // namespace Torvane::UI::Utils
