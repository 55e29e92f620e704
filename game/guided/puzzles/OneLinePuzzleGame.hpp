#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Random.hpp"
#include "game/guided/puzzles/OneLineLevel.hpp"

namespace Torvane::UI::Windows::Puzzle::OneLine {

// The drawings of the one-line puzzle; one of them is played per opening.
class OneLinePuzzleGame {
public:
    std::vector<OneLineLevel> Levels;
    int32_t currentLevelIndex = 0;
    bool randomizeLevel = false;
    PuzzleHooks hooks;  // given to the level played

    // Adds a drawing that keeps the drawing rules; one that breaks them is logged and left out.
    bool AddLevel(OneLineLevel level);
    // Picks the level (at random when asked) and starts a fresh game of it.
    OneLineLevel* GeneratePuzzle(engine::Random& random);
    OneLineLevel* CurrentLevel();
};

}  // namespace Torvane::UI::Windows::Puzzle::OneLine
