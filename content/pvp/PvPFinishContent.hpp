#pragma once

#include "engine/ui/RectTransform.hpp"

namespace engine {
class App;
}
class BaseUIManager;
class PreviewCustomizationPlayer;
class PvPManagerUI;

namespace content {

inline constexpr const char* kPvPStartStageTemplate = "PreviewCustomizationPlayers";
inline constexpr const char* kPvPGloryStageTemplate = "PvPFinishMatchPreviewPlayers";

// The two stages, the rows of the match lists and the reward icons.
void RegisterPvPFinish(engine::App& app);
// On the game's canvas: the loading screen, the score panel's content, the results table, the
// finish banner, the top panel, the moment of glory and the line-up's nameplate.
void AddPvPMatchWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);
// On the PvP screen: the finish popup with its level-up popup, the reward counters and the
// leaderboard window; the counters take row `row` of the screen.
void AddPvPScreenFinishWindows(PvPManagerUI& screen, int row);
// A party slot's bodies, each with the container its model stands in.
void AddPvPSlotBodies(PreviewCustomizationPlayer& slot);

}  // namespace content
