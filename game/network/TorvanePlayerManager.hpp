#pragma once

#include <cstdint>
#include <vector>

class Player;

// The room's live player objects.
class TorvanePlayerManager {
public:
    // The player objects of the loaded scenes, in creation order.
    static std::vector<Player*> Players();
    // Whether one of them belongs to the room's master.
    static bool HasMasterClientPlayer();
    // The first player object whose view's owner has that actor number; null when none.
    static Player* GetPlayerByActorNumber(int32_t actorNumber);
    // The network view id of a player object; -1 without a view.
    static int32_t GetNetViewID(const Player& player);
    // The first player object whose view has that id; null when none.
    static Player* GetPlayerByNetViewID(int32_t viewId);
};
