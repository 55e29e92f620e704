#pragma once

#include <deque>
#include <string>

#include "game/player/damage/AbstractDamagable.hpp"
#include "game/ui/WindowPopup.hpp"

// The PvP kill feed: the newest line on top, at most three.
class PvPKillerVictimWindow : public WindowPopup {
public:
    struct Line {
        std::string killer;
        std::string victim;
        AbstractDamagable::DamageType damageType;
    };
    static constexpr size_t kMaxLines = 3;
    std::deque<Line> lines;

    void AddLine(const std::string& killer, const std::string& victim,
                 AbstractDamagable::DamageType damageType) {
        lines.push_front({killer, victim, damageType});
        if (lines.size() > kMaxLines) lines.pop_back();
    }
};
