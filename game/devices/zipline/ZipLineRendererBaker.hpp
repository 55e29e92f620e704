#pragma once

#include "engine/core/Component.hpp"

class GameplayConst;
namespace Torvane::Building {
class ZipLineBaseBuilding;
}

// Makes a drawn rope between two posts something a player aims at and rides.
class ZipLineRendererBaker : public engine::Behaviour {
public:
    static constexpr float kRadius = 0.17f;

    // A trigger capsule along the rope: the object moves to the rope's middle, facing the first
    // post's cable point, and the capsule is as long as the rope.
    ZipLineRendererBaker& CreateMesh(Torvane::Building::ZipLineBaseBuilding& from,
                                     Torvane::Building::ZipLineBaseBuilding& to);
    // The rope's ride object, bound to the two posts and aimable.
    ZipLineRendererBaker& AddInteractionTrigger(Torvane::Building::ZipLineBaseBuilding& from,
                                                Torvane::Building::ZipLineBaseBuilding& to,
                                                const GameplayConst& gameplayConst);
};
