#pragma once

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/ui/WindowPopup.hpp"

class PvPKillerVictimLine;

// The PvP kill feed: lines made from a template under the group, the newest on top, at most three.
class PvPKillerVictimWindow : public WindowPopup {
public:
    static constexpr size_t kMaxLines = 3;

    std::string LineTemplate;
    engine::Ref<engine::Transform> Group;

    // Opens the window when closed; an empty killer name is a kill by no player.
    void AddLine(const std::string& killerName, const std::string& victimName,
                 AbstractDamagable::DamageType damageType);
};
