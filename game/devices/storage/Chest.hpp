#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/items/SlotModel.hpp"

class Player;

// The storage of a piece: its item holders, one cell each in the first position.
class Chest : public engine::Behaviour {
public:
    std::vector<engine::Ref<Torvane::UI::Slots::SlotModel>> slots;
    engine::Ref<Player> ActiveUser;  // the player using the chest, cleared on close
};
