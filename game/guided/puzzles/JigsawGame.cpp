/*
 * Runs a picture made of rings around one centre, solved when each ring's angle reads zero. A deal
 * turns the rings that can move, then pointer clicks and the gamepad's selection both lead to
 * RotatePart, which turns one ring and tests for the finish. The order of the rings vector
 * matters, since a click goes to the first ring that reaches it.
 */
#include "game/guided/puzzles/JigsawGame.hpp"

#include <algorithm>
#include <cmath>

#include "game/utils/generated/z_SoundConst.hpp"

namespace Torvane::UI::Windows::Puzzle::Jigsaw {

namespace {

// fmod keeps the sign of its input, so a clockwise turn from 0 gives -90 and needs the added 360
// to become 270; 450 becomes 90.
float Normalised(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

bool JigsawRing::Rotate() {
    if (!canRotate) return false;
    angle = Normalised(angle + (clockwiseRotate ? -90.0f : 90.0f));
    return true;
}

void JigsawRing::SetRandomRotation(engine::Random& random) {
    // Neither outcome is 0, so a turning ring does not start upright.
    if (canRotate) angle = random.Range(0, 2) == 0 ? 90.0f : 180.0f;
}

// The fraction is dropped, so 0.4 degrees still counts as upright; a NaN or infinite angle does
// not.
bool JigsawRing::IsUpright() const {
    return std::isfinite(angle) && std::trunc(angle) == 0.0f;
}

int32_t JigsawGame::GeneratePuzzle(engine::Random& random) {
    isComplete = false;
    const int32_t picture = random.Range(0, std::max(pictureCount, 0));
    for (JigsawRing& ring : rings) ring.SetRandomRotation(random);
    CheckFinish();
    return picture;
}

void JigsawGame::OnPointerClick(engine::Vector2 local) {
    if (isComplete) return;
    const float distanceSquared = local.x * local.x + local.y * local.y;
    // Both sides are squared, which saves a square root. With radii 1, 2 and 3, a click 1.5 from
    // the centre gives 2.25: ring 0 (1) is too small and ring 1 (4) takes it.
    for (size_t i = 0; i < rings.size(); ++i) {
        if (rings[i].radius * rings[i].radius >= distanceSquared) {
            RotatePart(i);
            return;
        }
    }
}

void JigsawGame::RotatePart(size_t ring) {
    if (ring >= rings.size()) return;
    if (rings[ring].Rotate()) hooks.Play(z_SoundConst::Event::Environment_env_puzzlelock_turn);
    CheckFinish();
}

void JigsawGame::SelectNext() {
    Select(selectedRing + 1);
}

void JigsawGame::SelectPrevious() {
    Select(selectedRing - 1);
}

void JigsawGame::RotateSelected() {
    if (selectedRing >= 0) RotatePart(static_cast<size_t>(selectedRing));
}

void JigsawGame::UpdateSelected() {
    for (size_t i = 0; i < rings.size(); ++i) rings[i].selected = static_cast<int32_t>(i) == selectedRing;
}

bool JigsawGame::IsComplete() const {
    return std::ranges::all_of(rings, [](const JigsawRing& ring) { return ring.IsUpright(); });
}

void JigsawGame::Select(int32_t candidate) {
    if (rings.empty()) return;
    // The selection stops at either end instead of wrapping. A fixed ring refuses it, and the
    // previous selection stays.
    candidate = std::clamp(candidate, 0, static_cast<int32_t>(rings.size()) - 1);
    if (!rings[static_cast<size_t>(candidate)].canRotate) return;
    selectedRing = candidate;
    UpdateSelected();
}

void JigsawGame::CheckFinish() {
    if (!IsComplete()) return;
    hooks.Play(z_SoundConst::Event::Environment_env_codelock_success);
    // Set before the finish hook runs, so code called from the hook already sees the puzzle as
    // complete.
    isComplete = true;
    hooks.Finish();
}

}  // namespace Torvane::UI::Windows::Puzzle::Jigsaw
