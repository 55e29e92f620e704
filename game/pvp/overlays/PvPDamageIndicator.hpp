#pragma once

#include "engine/core/Object.hpp"
#include "game/player/Player.hpp"
#include "game/ui/WindowPopup.hpp"

// The PvP overlay's arrow toward the last attacker, coloured for damage or block.
class PvPDamageIndicator : public WindowPopup {
public:
    engine::Ref<Player> attacker;
    bool blocked = false;

    void OnTakeDamage(Player* from, bool wasBlocked) {
        attacker = from;
        blocked = wasBlocked;
    }
};
