#pragma once

#include <string>
#include <string_view>

#include "game/guided/cheats/UnlockGodmodeWindow.hpp"
#include "game/guided/cheats/z_CheatModeActivator.hpp"
#include "game/utils/savable/z_SavableVar.hpp"
#include "game/utils/singletons/Singleton.hpp"

namespace Torvane::UI::Utils {

// Cheat mode's saved flag, on the device for every account, and the access code's check. The code
// itself is never kept: only a salt and the SHA-256 of the salt followed by the lower-cased code.
class z_CheatMode : public Torvane::Utils::Singleton<z_CheatMode> {
public:
    z_SavableVar<bool> active{z_FileSystemType::Device, false, "active"};
    std::string codeSalt;
    // Hex digits; empty accepts no code.
    std::string codeSha256;

    // False without the scene object.
    static bool IsActive();
    static void SetActive(bool value);
    // The typed code matches ignoring letter case; nothing else is trimmed or changed.
    bool IsCorrectCode(std::string_view code) const;
};

}  // namespace Torvane::UI::Utils
