#pragma once

#include "game/utils/singletons/SimpleSingleton.hpp"

// The player's PvP profile. Its contents come with the PvP lobby; until then there is nothing to
// write, and the save of every store calls this step when the controller exists.
class PvPProfileController : public Kestrix::Utils::SimpleSingleton<PvPProfileController> {
public:
    void Save() {}
};
