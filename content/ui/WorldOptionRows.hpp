#pragma once

#include "content/ui/OptionRows.hpp"
#include "game/ui/menu/GameConfigDropdowns.hpp"

namespace content {

// A labelled row per world-option dropdown, in the order of the new-game table, from `first` to
// before `last`.
void AddWorldOptionDropdowns(OptionRows& rows, GameConfigDropdowns::Dropdowns& dropdowns, size_t first,
                             size_t last);

}  // namespace content
