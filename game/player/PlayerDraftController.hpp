#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "game/items/ItemType.hpp"

class CharacterStats;

// The blueprints a player has learned, as far as the recipes ask; the list is the player's
// statistics' `learnedDrafts`, and learning comes with the player.
class PlayerDraftController : public engine::Behaviour {
public:
    // The controller on the local player, or null.
    static PlayerDraftController* Local();

    bool IsAlreadyLearned(Torvane::ItemType draft) const;
    // True for a missing or empty list, else when every id is learned.
    bool IsAllDraftLearned(const std::vector<Torvane::ItemType>& drafts) const;

private:
    // The statistics of this controller's player; null without one.
    const CharacterStats* Stats() const;
};
