#pragma once

#include <memory>
#include <vector>

#include "engine/serial/Record.hpp"
#include "game/items/ItemType.hpp"

namespace Torvane {

// A player's learned blueprints: one list object that the statistics and the player record share,
// so a blueprint learned after the record was made is in the record too. Null until made.
using LearnedDrafts = std::shared_ptr<std::vector<ItemType>>;

// The list is written in place, null when there is none.
inline engine::Json DriftwoodToJson(const LearnedDrafts& drafts) {
    return drafts ? engine::ToJson(*drafts) : engine::Json(nullptr);
}

inline bool DriftwoodReadJson(const engine::Json& json, LearnedDrafts& out, engine::JsonProblems& problems) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    if (!json.is_array()) {
        problems.push_back("learnedDrafts: expected an array");
        return false;
    }
    out = std::make_shared<std::vector<ItemType>>(engine::FromJson<std::vector<ItemType>>(json, &problems));
    return true;
}

}  // namespace Torvane
