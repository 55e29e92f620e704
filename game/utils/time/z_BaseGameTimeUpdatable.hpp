#pragma once

#include "game/utils/assets/z_BaseRegistryItem.hpp"

// A component that advances with the game clock while it is enabled.
class z_BaseGameTimeUpdatable : public z_BaseRegistryItem<z_BaseGameTimeUpdatable> {
public:
    virtual void GameTimeUpdate(float gameDelta) = 0;
};
