#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/items/ItemType.hpp"

// The blueprints a player has learned, as far as the recipes ask; learning comes with the player.
class PlayerDraftController : public engine::Behaviour {
public:
    // The learned list; missing until the first blueprint.
    std::optional<std::vector<Torvane::ItemType>> learnedDrafts;

    // The controller on the local player, or null.
    static PlayerDraftController* Local();

    bool IsAlreadyLearned(Torvane::ItemType draft) const;
    // True for a missing or empty list, else when every id is learned.
    bool IsAllDraftLearned(const std::vector<Torvane::ItemType>& drafts) const;
};
