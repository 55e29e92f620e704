#include "game/devices/kamin/KaminBaseBuilding.hpp"

namespace Torvane::Building {

engine::Vector3 KaminBaseBuilding::FireSteamPos() const {
    return steam ? steam->transform().position() : transform().position();
}

void KaminBaseBuilding::SetFireSteamPos(const engine::Vector3& position) {
    if (steam) steam->transform().SetPosition(position);
}

}  // namespace Torvane::Building
