#pragma once

#include "engine/core/Component.hpp"

// The player's hand: the held hotbar cell.
class ActiveItem : public engine::Behaviour {
public:
    // Puts the held item away; nothing is held yet.
    void Reset() {}
};
