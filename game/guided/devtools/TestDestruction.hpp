#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class MeshParticle;
namespace Torvane::Building {
class BasePoolingBuilding;
}

// A button bursts the destruction particles over a building piece's destruction box.
class TestDestruction : public engine::Behaviour {
public:
    std::string destructionTemplate;
    engine::Ref<Torvane::Building::BasePoolingBuilding> building;

    // The burst made; null without a building, its destruction view or the template.
    MeshParticle* Button_Destruct();
};
