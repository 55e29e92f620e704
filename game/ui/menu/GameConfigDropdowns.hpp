#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/ui/Dropdown.hpp"
#include "game/saveload/GameConfig.hpp"
#include "game/ui/menu/NewGameConfigWindow.hpp"

// The world-option dropdowns of the new-game table, over one options record: filling, showing
// and storing an entry with the weather exclusions (rain or thunder on turns snow off, and snow
// on turns both off).
namespace GameConfigDropdowns {

using Dropdowns = std::array<engine::Ref<engine::ui::Dropdown>, NewGameConfigWindow::kDropdownCount>;

// Localized entry texts for every dropdown.
void Fill(const Dropdowns& dropdowns);
// Every dropdown shows the options without raising its change event.
void Show(const Dropdowns& dropdowns, const GameConfig& config);
// Stores a dropdown's entry in the options, then applies the weather exclusions.
void Store(const Dropdowns& dropdowns, GameConfig& config, size_t dropdown, int32_t entry);

}  // namespace GameConfigDropdowns
