#pragma once

#include <vector>

#include "game/items/ItemType.hpp"

// What blueprint learning and new player records tell the seasonal events.
namespace seasonal_events {

// A blueprint the local player has just learned: the event it belongs to records it while on.
void ReportLearnedDraft(Torvane::ItemType draft);
// A new player record's blueprints get both events' recorded ones it lacks.
void CollectSeasonalDrafts(std::vector<Torvane::ItemType>& drafts);

}  // namespace seasonal_events
