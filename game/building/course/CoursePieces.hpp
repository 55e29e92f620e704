#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/Tween.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/course/TrapParts.hpp"
#include "game/building/course/ZoneTrapPiece.hpp"

class MovePlatform;
class PlatformStopTrigger;
class PressTrapDamageTrigger;
class ArrowSpawner;
namespace engine {
class Collider;
}

// The obstacle-course pieces and traps. They send nothing: every peer runs them on its own clock.
namespace Torvane::Building {

// A platform that grows to its end scale and shrinks back without end.
class PlatformBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Platform, SBIPlatform, &SavingDataLists::platforms> {
public:
    engine::Vector3 _startScale{1.0f};
    engine::Vector3 _endScale{1.0f};
    engine::Ref<engine::Transform> _moveTransform;
    float _duration = 1.0f;
    engine::Tween _sequence;

    // Back at the start scale, the loop from its beginning.
    void OnActivated() override;
    // The loop pauses in the pool.
    void OnDeactivated() override;
};

// A track on which its moving part shuttles between the stop points at its ends.
class PlatformMoveBaseBuilding : public PoolingPiece<Enums::BuildItemId::PlatformMove, SBIPlatformMove,
                                                     &SavingDataLists::platformMoves> {
public:
    engine::Ref<MovePlatform> _movePlatform;
    std::vector<engine::Ref<PlatformStopTrigger>> _triggers;
    engine::Vector3 _boundsCast{0.5f};

    // Writes the track's flags: which of its ends stop the moving part.
    void UpdateLimit(SBIPlatformMove& record) const;
    void SetRightTrigger(bool shown) { ShowSide(true, shown); }
    void SetLeftTrigger(bool shown) { ShowSide(false, shown); }

protected:
    void FillOwnFields(SBIPlatformMove& record) override { UpdateLimit(record); }

private:
    void ShowSide(bool right, bool shown);
};

// Its zone, tagged "Trampoline", makes players bounce.
class TrampolineBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Trampoline, SBITrampoline, &SavingDataLists::trampolines> {
public:
    // What played on its object stops at once first.
    void OnBuildHammer() override;
};

// A saw running along its track; stop points at a joint with another saw hide, so that blades run
// across saws placed end to end.
class SawBaseBuilding : public PoolingPiece<Enums::BuildItemId::Saw, SBISaw, &SavingDataLists::saws> {
public:
    std::vector<engine::Ref<PlatformStopTrigger>> _triggers;
    engine::Vector3 _boundsCast{0.5f};

    // Each stop point hides when its box overlaps more than one stop point, else shows.
    void UpdateLimiters();
    void OnBuildHammer() override;
    void OnRemove() override;

private:
    std::array<engine::Collider*, 10> _resultHits{};
};

// Thorns that rise under players who stay on them.
class TrapThornsMoveBaseBuilding
    : public ZoneTrapPiece<Enums::BuildItemId::TrapThornsMove, SBITrapsThornsMove,
                           &SavingDataLists::trapThornsMoves, TrapThornsMove> {
public:
    engine::Ref<TrapThornsMove> _thornsMove;

protected:
    TrapThornsMove* DamageZone() const override { return _thornsMove.get(); }
};

// A press whose head falls and rises without end.
class PressBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Press, SBIPress, &SavingDataLists::presses> {
public:
    engine::Ref<PressTrapDamageTrigger> _trap;

    void OnActivated() override;
    void OnTravelIsland() override;
};

// A line of arrow launchers that shoots a volley every `_timerSpawn` seconds while active.
class ArrowMoveLineBaseBuilding : public PoolingPiece<Enums::BuildItemId::ArrowMoveLine, SBIArrowMoveLine,
                                                      &SavingDataLists::arrowMoveLines> {
public:
    bool _active = true;
    std::vector<engine::Ref<ArrowSpawner>> _arrowSpawners;
    float _timerSpawn = 1.0f;
    float _timer = 0.0f;

    void SpawnArrows();
    void ResetTimer() { _timer = _timerSpawn; }

protected:
    void Update() override;
};

}  // namespace Torvane::Building
