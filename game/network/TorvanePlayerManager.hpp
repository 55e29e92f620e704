#pragma once

#include <vector>

class Player;

// The room's live player objects.
class TorvanePlayerManager {
public:
    // The player objects of the loaded scenes, in creation order.
    static std::vector<Player*> Players();
    // Whether one of them belongs to the room's master.
    static bool HasMasterClientPlayer();
};
