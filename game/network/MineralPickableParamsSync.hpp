#pragma once

#include <vector>

#include "engine/core/Object.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class MineralPickable;

// The master-owned list of minerals whose hit points stream to the room.
class MineralPickableParamsSync : public Kestrix::Utils::SimpleSingleton<MineralPickableParamsSync> {
public:
    std::vector<engine::Ref<MineralPickable>> minerals;

    // Registers a mineral once, with the scene's sync when there is one; drops destroyed entries.
    static void AddMineralPickables(MineralPickable& mineral);
};
