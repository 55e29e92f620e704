#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace Torvane::UI::Utils {

// Cheat mode's saved flag, on the device for every account.
class z_CheatMode : public Torvane::Utils::Singleton<z_CheatMode> {
public:
    z_SavableVar<bool> active{z_FileSystemType::Device, false, "active"};

    // False without the scene object.
    static bool IsActive();
    static void SetActive(bool value);
};

}  // namespace Torvane::UI::Utils

// The hidden element of the settings window that unlocks cheat mode.
class GodmodeActivator : public engine::Behaviour {};

// The cheat code entry of the settings window.
class UnlockGodmodeWindow : public WindowPopup {
public:
    std::function<void(const std::string&)> okAction;
};
