#pragma once

#include "engine/core/Component.hpp"
#include "game/building/BuildItemId.hpp"

namespace Torvane::Building {

// The component every piece of the raft carries: its building type and the mark of a piece
// that the removal cascade is taking away (placement tests ignore it).
class BaseBuilding : public engine::Behaviour {
public:
    Enums::BuildItemId buildItemId = Enums::BuildItemId::None;
    bool removed = false;
};

}  // namespace Torvane::Building
