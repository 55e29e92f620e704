#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Random.hpp"
#include "engine/math/Vector.hpp"
#include "game/guided/puzzles/PuzzleHooks.hpp"

namespace Torvane::UI::Windows::Puzzle::Jigsaw {

// One ring of the picture: turns a quarter at a time in its own direction unless it is fixed.
struct JigsawRing {
    float radius = 0.0f;
    bool canRotate = true;
    bool clockwiseRotate = true;
    float angle = 0.0f;  // about z, in degrees in [0, 360)
    bool selected = false;

    // A quarter turn in the ring's direction; false for a fixed ring.
    bool Rotate();
    void SetRandomRotation(engine::Random& random);
    bool IsUpright() const;
};

// The ring picture: rings innermost first, turned by a click on them or by the gamepad's selection.
class JigsawGame {
public:
    std::vector<JigsawRing> rings;
    int32_t pictureCount = 0;
    bool isComplete = false;
    int32_t selectedRing = 0;
    PuzzleHooks hooks;

    // Turns every turning ring by a quarter or a half and returns the picture chosen.
    int32_t GeneratePuzzle(engine::Random& random);
    // A click at `local` from the rings' centre turns the first ring that reaches it.
    void OnPointerClick(engine::Vector2 local);
    void RotatePart(size_t ring);
    void SelectNext();
    void SelectPrevious();
    void RotateSelected();
    void UpdateSelected();
    bool IsComplete() const;

private:
    void Select(int32_t candidate);
    void CheckFinish();
};

}  // namespace Torvane::UI::Windows::Puzzle::Jigsaw
