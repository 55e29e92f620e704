#pragma once

#include <functional>

#include "engine/audio/Guid.hpp"

namespace Torvane::UI::Windows::Puzzle {

// What a chest puzzle's game asks of its window: a sound event played, and the solved drawing shown.
struct PuzzleHooks {
    std::function<void(const engine::Guid&)> playSound;
    std::function<void()> finishGame;

    void Play(const engine::Guid& sound) const {
        if (playSound) playSound(sound);
    }
    void Finish() const {
        if (finishGame) finishGame();
    }
};

}  // namespace Torvane::UI::Windows::Puzzle
