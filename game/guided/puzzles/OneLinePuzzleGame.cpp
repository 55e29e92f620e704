/*
 * Keeps the playable drawings and opens one of them: AddLevel admits those that pass validation,
 * and GeneratePuzzle picks one, hands it the window's hooks and resets it.
 */
#include "game/guided/puzzles/OneLinePuzzleGame.hpp"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"

namespace Torvane::UI::Windows::Puzzle::OneLine {

bool OneLinePuzzleGame::AddLevel(OneLineLevel level) {
    if (const std::optional<std::string> error = level.Validate()) {
        // The number logged is the index the drawing would have taken, so drawings rejected
        // earlier are not counted in it.
        engine::LogError("One-line puzzle: drawing " + std::to_string(Levels.size()) +
                         " left out: " + *error);
        return false;
    }
    Levels.push_back(std::move(level));
    return true;
}

OneLineLevel* OneLinePuzzleGame::GeneratePuzzle(engine::Random& random) {
    if (randomizeLevel && !Levels.empty())
        currentLevelIndex = random.Range(0, static_cast<int32_t>(Levels.size()));
    OneLineLevel* level = CurrentLevel();
    if (!level) return nullptr;
    // Copied at each opening, so hooks replaced later reach the level at the next GeneratePuzzle.
    level->hooks = hooks;
    level->NewGame();
    return level;
}

OneLineLevel* OneLinePuzzleGame::CurrentLevel() {
    if (currentLevelIndex < 0 || static_cast<size_t>(currentLevelIndex) >= Levels.size()) return nullptr;
    // The pointer leads into Levels, so adding a level may invalidate it.
    return &Levels[static_cast<size_t>(currentLevelIndex)];
}

}  // namespace Torvane::UI::Windows::Puzzle::OneLine
